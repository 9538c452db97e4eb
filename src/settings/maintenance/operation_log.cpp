#include "settings/maintenance/operation_log.h"

namespace mensaro {
namespace {

Where Matching(const OperationLogFilter& filter) {
    Where where;
    where.During("riqi", filter.days);
    if (filter.operator_name) where.Add("zymc = ?", {*filter.operator_name});
    return where;
}

}  // namespace

QStringList OperatorNames(Tdm& dm) {
    return Texts(dm.db.OpenQuery("select name from log order by id"), "name");
}

QList<OperationLogDay> OperationLogDays(Tdm& dm) {
    const QString sql =
        "select %1 as logged, count(*) as entries from record where riqi is not null group by 1 order by 1";
    QList<OperationLogDay> days;
    for (const Row& row : dm.db.OpenQuery(sql.arg(dm.db.Sql().DayOf("riqi")))) {
        days << OperationLogDay{row.Time("logged").date(), row.Int("entries")};
    }
    return days;
}

Rows QueryOperationLog(Tdm& dm, const OperationLogFilter& filter) {
    const Where where = Matching(filter);
    return dm.db.OpenQuery("select * from record" + where.Sql() + " order by id", where.Parameters());
}

void ClearOperationLog(Tdm& dm, const OperationLogFilter& filter, int last_id) {
    const Where where = Matching(filter).Add("id <= ?", {last_id});
    dm.db.ExecSql("delete from record" + where.Sql(), where.Parameters());
}

}  // namespace mensaro
