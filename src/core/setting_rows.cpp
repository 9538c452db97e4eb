#include "core/setting_rows.h"

#include "platform/db/transaction.h"

namespace mensaro {

std::optional<QString> ReadSetting(Database& db, const QString& name, const QString& table) {
    const auto row = db.First("select szvalue from " + table + " where szname = ? order by id", {name});
    return row ? std::optional(row->Text("szvalue")) : std::nullopt;
}

void WriteSettings(Database& db, const Row& settings, const QString& table) {
    Transaction transaction(db);
    for (const QString& name : settings.Names()) {
        const QString value = settings.Text(name);
        if (db.ExecSql("update " + table + " set szvalue = ? where szname = ?", {value, name}) == 0) {
            db.Insert(table, {{"szname", name}, {"szvalue", value}});
        }
    }
    transaction.Commit();
}

std::optional<QString> OperationPassword(Database& db, const QString& operation) {
    const QString password = ReadSetting(db, protection::kPassword).value_or("");
    return !password.isEmpty() && ReadSetting(db, operation) == kYes ? std::optional(password) : std::nullopt;
}

}  // namespace mensaro
