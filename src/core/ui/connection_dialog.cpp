#include "core/ui/connection_dialog.h"

namespace mensaro {

Tcon_frm::Tcon_frm(Tdm& dm, QWidget* parent)
    : FormDialog("con_frm", "数据库连接", parent), dm_(dm), stored_(ConnectionSettings::Load(dm)) {
    Add(NewLabel("数据库连接信息", "heading"));
    Form& form = Fields();
    address_ = form.AddText("conip", "IP地址：", 255);
    user_ = form.AddText("user", "用户名：");
    password_ = form.Add("密码：", new PasswordEdit("password"));
    form.Load({{"conip", stored_.conip}, {"user", stored_.user}});
    if (!stored_.password.isEmpty()) password_->ShowPlaceholder();
    Add(NewLabel("首先点测试连接，连接通过才能点击确定，进行保存", "alert"));
    Add(NewLabel("单台收银机：地址留空，使用内置的数据库。\n多台收银机：填 PostgreSQL 服务器的地址[:端口]。",
                 "hint"));

    // What was tested no longer counts once it is edited.
    for (QLineEdit* edit : {address_, user_})
        connect(edit, &QLineEdit::textEdited, this, [this] { tested_.clear(); });
    AddButton("测试连接", [this] { Test(); });
    OnAccept([this] { Entered().Save(dm_, tested_); });
}

ConnectionSettings Tcon_frm::Entered() const {
    return {address_->text(), user_->text(), password_->NewPassword().value_or(stored_.password)};
}

void Tcon_frm::Test() {
    FailingAs("请填写正确的配置文件", [this] {
        tested_ = Entered().ConnectionString();
        const Database trial(Entered().Address(dm_), Database::IfMissing::Create);
    });
    ShowMessage(this, "连接成功");
}

}  // namespace mensaro
