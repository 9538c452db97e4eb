/*
 * Reads and writes the staff rows in yg, where deleting only sets sfsc, the flag that the list
 * filters on.
 */
#include "reports/staff/employees.h"

namespace mensaro {

Rows ListEmployees(Tdm& dm) {
    return dm.db.OpenQuery("select * from yg where sfsc = 0 order by id");
}

QStringList JobTitles(Tdm& dm) {
    return Texts(
        dm.db.OpenQuery("select leixing from yg where leixing <> '' group by leixing order by min(id)"),
        "leixing");
}

int SaveEmployee(Tdm& dm, int id, const Row& fields) {
    const QString name = fields.Text("mingcheng");
    if (name.trimmed().isEmpty()) throw Refusal("员工姓名必须填写");
    if (id == 0) return FailingAs("增加员工失败。", [&] { return dm.db.Insert("yg", fields); });

    Transaction transaction(dm.db);
    // zy holds its own copy of the name, so a changed one goes there too, committed together with
    // the employee's row.
    if (dm.db.Get("yg", id).Text("mingcheng") != name) {
        dm.db.ExecSql("update zy set yg_mingcheng = ? where yg_id = ?", {name, id});
    }
    dm.db.Update("yg", id, fields);
    transaction.Commit();
    return id;
}

void DeleteEmployee(Tdm& dm, int id) {
    dm.db.Update("yg", id, {{"sfsc", 1}});
}

}  // namespace mensaro
