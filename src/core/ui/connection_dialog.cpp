/*
 * Lets the user enter a database address, try it and save it, in that order. Test opens the
 * entered address on a database of its own and keeps the connection string in tested_. Editing a
 * field empties tested_ again, and confirming writes the fields together with the tested string.
 */
#include "core/ui/connection_dialog.h"

namespace mensaro {
namespace {

// The till's file was left as it was when the till joined the server.
constexpr char kLeavingTheServer[] =
    "这台收银机将使用内置的数据库。内置的数据库里是这台收银机连接服务器以前它自己的数据，"
    "没有服务器上的账单、会员和库存。\n\n"
    "要把服务器上的数据带过来：连接着服务器时，在 系统设置 → 备份/恢复 → 数据备份 中备份"
    "（还没有备份的话，先改回连接服务器）；换到内置的数据库并重新启动以后，在 数据恢复 中恢复这个备份。";

}  // namespace

Tcon_frm::Tcon_frm(Tdm& dm, QWidget* parent)
    : FormDialog("con_frm", "数据库连接", parent), dm_(dm), stored_(ConnectionSettings::Load(dm)) {
    Add(NewLabel("数据库连接信息", "heading"));
    Form& form = Fields();
    address_ = form.AddText("conip", "IP地址：", 255);
    user_ = form.AddText("user", "用户名：");
    password_ = form.Add("密码：", new PasswordEdit("password"));
    form.Load({{"conip", stored_.conip}, {"user", stored_.user}});
    // Shows only that a password is stored. Entered falls back to the stored one as long as no new
    // one was typed.
    if (!stored_.password.isEmpty()) password_->ShowPlaceholder();
    Add(NewLabel("首先点测试连接，连接通过才能点击确定，进行保存", "alert"));
    Add(NewLabel("单台收银机：地址留空，使用内置的数据库。\n多台收银机：填 PostgreSQL 服务器的地址[:端口]。",
                 "hint"));

    AddButton("测试连接", [this] { Test(); });
    confirm_ = OnAccept([this] {
        // Without a successful test nothing is written and the window stays open.
        if (tested_.isEmpty()) return StayOpen();
        const ConnectionSettings entered = Entered();
        entered.Save(dm_, tested_);
        if (stored_.OnServer() && !entered.OnServer()) ShowMessage(this, kLeavingTheServer);
    });
    // Only what was tested can be saved; an edit makes it untested again.
    for (QLineEdit* edit : {address_, user_, static_cast<QLineEdit*>(password_)})
        connect(edit, &QLineEdit::textEdited, this, [this] { SetTested({}); });
    // Must follow OnAccept, which creates the confirm_ button that SetTested disables.
    SetTested({});
}

void Tcon_frm::SetTested(const QString& con) {
    tested_ = con;
    confirm_->setEnabled(!tested_.isEmpty());
}

ConnectionSettings Tcon_frm::Entered() const {
    return {address_->text(), user_->text(), password_->NewPassword().value_or(stored_.password)};
}

void Tcon_frm::Test() {
    // Drops an earlier success first. If opening fails, the exception skips the SetTested below
    // and the confirm button stays disabled.
    SetTested({});
    const QString con = Entered().ConnectionString();
    Database trial;
    FailingAs("请填写正确的配置文件", [&] { OpenShopDatabase(trial, Entered().Address(dm_)); });
    SetTested(con);
    ShowMessage(this, "连接成功");
}

}  // namespace mensaro
