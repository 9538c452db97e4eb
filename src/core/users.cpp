/*
 * Reads and writes the users in the table log and the rights in the table pass. LogIn checks a
 * name and password and fills dm.LoginUser, on whose id the functions for the own password depend.
 * SaveUser, DeleteUser and SaveUserRights work on any user by id; the first two throw a Refusal
 * when a rule is broken.
 */
#include "core/users.h"

#include "platform/text/passwords.h"

namespace mensaro {
namespace {

TUser ToUser(const Row& row) {
    return {row.Id(),          row.Text("name"),     row.Text("qx"),
            row.Text("qxext"), row.Text("password"), row.Int("yg_id")};
}

// Call it inside the transaction that saves the user, so that the check and the write belong
// together.
void CheckUnique(Database& db, const TUser& user) {
    if (db.Exists("select 1 from log where name = ? and id <> ?", {user.name, user.id}))
        throw Refusal("登陆账号不能重复");
    // An unchanged link is not checked, since the query below would find the user's own row. A
    // user who moves from employee 3 to 5 is checked for 5; 0 means no link and may occur many
    // times.
    const bool relinked =
        user.yg_id != 0 && (user.id == 0 || db.Get("log", user.id).Int("yg_id") != user.yg_id);
    if (relinked && db.Exists("select 1 from log where yg_id = ?", {user.yg_id}))
        throw Refusal("一个员工只能关联一个登陆用户");
}

}  // namespace

// Leaves out the class kBack, which LogIn excludes with the same condition.
QStringList LoginNames(Tdm& dm) {
    return Texts(dm.db.OpenQuery("select name from log where qx <> ? order by id", {user_class::kBack}),
                 "name");
}

void LogIn(Tdm& dm, const QString& name, const QString& password) {
    // If several rows share the name, the one with the lowest id is used.
    const auto row =
        dm.db.First("select * from log where qx <> ? and name = ? order by id", {user_class::kBack, name});
    if (!row) throw Refusal("您输入的用户名有错误");
    const TUser user = ToUser(*row);
    if (!PasswordMatches(password, user.password)) throw Refusal("您输入的密码有错误");
    // An older password stored in plain form is replaced by its digest at the first login that
    // matches it. An empty one stays as it is.
    if (!password.isEmpty() && !IsPasswordDigest(user.password)) {
        dm.db.Update("log", user.id, {{"password", DigestPassword(password)}});
    }

    const TYGClass employee = FindEmployee(dm, user.yg_id);
    dm.LoginUser = {user.id, user.name, user.qx, user.qxext, employee.mingcheng, employee.id};
    dm.Settings1.portName = kDefaultTill;
}

bool IsOwnPassword(Tdm& dm, const QString& typed) {
    // Reads the row anew, so a password changed since the login counts at once.
    return PasswordMatches(typed, dm.db.Get("log", dm.LoginUser.id).Text("password"));
}

void ChangeOwnPassword(Tdm& dm, const QString& password) {
    dm.db.Update("log", dm.LoginUser.id, {{"password", DigestPassword(password)}});
}

QList<TUser> ListUsers(Tdm& dm) {
    QList<TUser> users;
    // Lists the users of neither class. Without coalesce a null qx would drop out, because a
    // comparison with null is not true in SQL.
    for (const Row& row :
         dm.db.OpenQuery("select * from log where coalesce(qx, '') not in (?, ?) order by id",
                         {user_class::kFront, user_class::kBack})) {
        users << ToUser(row);
    }
    return users;
}

QList<TYGClass> LinkableEmployees(Tdm& dm, const TUser& user) {
    const QList<int> linked = Ints(dm.db.OpenQuery("select yg_id from log"), "yg_id");
    QList<TYGClass> employees = EmployeeChoices(dm);
    // Removes employees linked to other users but keeps this user's own. If the user has 3 and
    // someone else has 5, 3 is offered and 5 is not.
    employees.removeIf(
        [&](const TYGClass& employee) { return employee.id != user.yg_id && linked.contains(employee.id); });
    return QList{TYGClass()} + employees;
}

// Inserts when the id is 0 and updates otherwise, and returns the id of the saved row. Without a
// new_password the password column is not written.
int SaveUser(Tdm& dm, const TUser& user, const std::optional<QString>& new_password) {
    if (user.name.trimmed().isEmpty()) throw Refusal("请填写用户名");
    Row row = {{"name", user.name}, {"yg_id", user.yg_id}};
    if (new_password) row.Set("password", DigestPassword(*new_password));
    // A new user starts with '1' for each right; on a change the rights are left alone, as
    // SaveUserRights writes them.
    if (user.id == 0) row.Set("qxext", QString(kRightCount, '1'));

    Transaction transaction(dm.db);
    CheckUnique(dm.db, user);
    // The administrator's class is never written, whatever the caller passes. For the others an
    // empty class is refused before anything is saved.
    if (user.id == 0 || !ToUser(dm.db.Get("log", user.id)).IsAdmin()) {
        if (user.qx.isEmpty()) throw Refusal("请选择登陆的权限");
        row.Set("qx", user.qx);
    }
    const int id = dm.db.Save("log", user.id, row);
    transaction.Commit();
    return id;
}

void DeleteUser(Tdm& dm, int id) {
    if (ToUser(dm.db.Get("log", id)).IsAdmin()) throw Refusal("不能删除系统内置管理员");
    dm.db.Delete("log", id);
}

Rows RightsCatalogue(Tdm& dm) {
    // The range keeps bianhao - 1 inside a rights string of kRightCount characters, which the
    // rights dialog indexes without a check.
    return dm.db.OpenQuery("select * from pass where bianhao between 1 and ? order by id", {kRightCount});
}

void SaveUserRights(Tdm& dm, int id, const QString& qxext) {
    // Pads a shorter string with '0', so that rights it does not mention are stored as not
    // granted.
    dm.db.Update("log", id, {{"qxext", qxext.leftJustified(kRightCount, '0')}});
}

}  // namespace mensaro
