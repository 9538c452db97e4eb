/*
 * Writes the three logs: two as database rows, and the error log as a file, which does not depend
 * on the database.
 */
#include "core/logs.h"

namespace mensaro {

void WriteOperationLog(Tdm& dm, const QString& kind, const QString& content) {
    // The server's time is an SQL expression, so it is joined into the statement and not bound as
    // a value.
    dm.db.ExecSql("insert into record (zybh, zymc, content, leixing, riqi, bz1, bz2) values (?, ?, ?, ?, " +
                      dm.db.Sql().ServerTime() + ", '', '')",
                  {dm.LoginUser.id, dm.LoginUser.name, content, kind});
}

void WriteSysLog(Tdm& dm, const QString& user_name, const QString& window_name, const QString& action,
                 const QString& memo) {
    dm.db.Insert("SysLog", {{"UserName", user_name},
                            {"RecTime", dm.Now()},
                            {"FormName", window_name},
                            {"ActionName", action},
                            {"Memo", memo}});
}

void WriteErrorLog(const Tdm& dm, const QString& message) {
    // simplified() turns line breaks into spaces, which keeps each error on one line.
    const QString line = dm.Now().toString("yyyy-MM-dd HH:mm:ss:zzz") + "--" + message.simplified() + "\n";
    try {
        AppendToFile(dm.Path("Log/System.log"), line.toUtf8());
    } catch (const Error& error) {
        qWarning("%s", error.what());
    }
}

}  // namespace mensaro
