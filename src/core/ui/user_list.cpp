/*
 * Lists the users under one root node and opens dialogs to add, change, delete or authorise them.
 * Reload fills users_ and the tree together, in the same order, and WithChosenUser relies on that
 * to get from the selected row to its user. UserDialog gathers the fields and leaves the checks
 * and the writing to SaveUser.
 */
#include "core/ui/user_list.h"

#include "core/ui/rights_dialog.h"
#include "platform/ui/command_bar.h"

namespace mensaro {
namespace {

// Both flags give kAll and one alone gives kFront or kBack. Neither gives an empty class, which
// SaveUser refuses except for the administrator.
QString ClassOf(bool front, bool manager) {
    if (front) return manager ? user_class::kAll : user_class::kFront;
    return manager ? user_class::kBack : "";
}

}  // namespace

Tlogpass_frm::Tlogpass_frm(Tdm& dm, QWidget* parent)
    : Window("logpass_frm", "用户登陆管理", parent), dm_(dm) {
    auto* bar = Add(new CommandBar);
    tree_ = Add(Named("tree", new QTreeWidget), 1);
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    tree_->setFocus();

    bar->AddButton("新增", "add", [this] {
        // Cancelling changes nothing, so the list is read again only after OK.
        if (Tlogpass_add_frm(dm_, this).ShowModal()) Reload();
    });
    bar->AddButton("修改", "edit", WithChosenUser([this](const TUser& user) {
                       Tlogpass_modf_frm(dm_, user, this).ShowModal();
                   }));
    bar->AddButton("删除", "delete", WithChosenUser([this](const TUser& user) { DeleteUser(dm_, user.id); }));
    bar->AddButton("分配权限", "key", WithChosenUser([this](const TUser& user) {
                       if (user.IsAdmin()) throw Refusal("不能给系统内置管理员分配权限");
                       Tpermission_frm(dm_, user, this).ShowModal();
                   }));
    resize(440, 440);
    Reload();
}

// Wraps an action for the command bar: it looks up the selected user when clicked, not when the
// button is made, and reads the list again afterwards.
Action Tlogpass_frm::WithChosenUser(std::function<void(const TUser&)> action) {
    return [this, action] {
        const QModelIndex chosen = tree_->currentIndex();
        // The root node has no parent, and neither has the invalid index of an empty selection;
        // both do nothing.
        if (!chosen.parent().isValid()) return;
        // The action gets a reference into users_, which is good only until Reload replaces the
        // list. If the action throws, Reload is skipped.
        action(users_[chosen.row()]);
        Reload();
    };
}

void Tlogpass_frm::Reload() {
    users_ = ListUsers(dm_);
    tree_->clear();
    auto* root = new QTreeWidgetItem(tree_, {"用户"});
    root->setIcon(0, Icon("users"));
    for (const TUser& user : users_) {
        // The number appears only if DCBNO is set and an employee is linked: yg_id 7 adds (工号：7)
        // to the name.
        const QString number =
            dm_.DCBNO && user.yg_id != 0 ? QString("(工号：%1)").arg(user.yg_id) : QString();
        (new QTreeWidgetItem(root, {user.name + number}))->setIcon(0, Icon("user"));
    }
    tree_->expandAll();
}

UserDialog::UserDialog(Tdm& dm, const QString& name, const QString& caption, const TUser& user,
                       QWidget* parent)
    : FormDialog(name, caption, parent) {
    Form& form = Fields();
    QLineEdit* login = form.AddText("name", "用户名：");
    auto* password = form.Add("密码：", new PasswordEdit("password"));
    auto* employee = form.Add("关联业务员：", new ChoiceBox("yg_id"));
    // Never shown: they carry the user's class through the dialog.
    QCheckBox* front = form.AddCheck("front", "允许登陆前台", user.qx != user_class::kBack);
    // A kFront user gets only the first box ticked and a kBack user only the second, so ClassOf
    // returns the same class on saving. Other values tick both and come back as kAll.
    QCheckBox* manager = form.AddCheck("manager", "允许经理查询登陆", user.qx != user_class::kFront);
    form.SetShown(front, false);
    form.SetShown(manager, false);

    // The entries come before Load, which has to find the user's yg_id among them.
    employee->SetItems(LinkableEmployees(dm, user));
    form.Load({{"name", user.name}, {"yg_id", user.yg_id}});
    // An existing user's password is only hinted at. If NewPassword has no value, SaveUser leaves
    // the stored one alone.
    if (user.id != 0) password->ShowPlaceholder();
    OnAccept([=, &dm, id = user.id] {
        SaveUser(dm,
                 {.id = id,
                  .name = login->text(),
                  .qx = ClassOf(front->isChecked(), manager->isChecked()),
                  .yg_id = employee->CurrentId()},
                 password->NewPassword());
    });
}

}  // namespace mensaro
