/*
 * Works in two stages around verified_. Verify checks the current password and, through
 * SetVerified, reveals the two fields for the new one; Save then compares those and stores the
 * result. Wrong tries are counted in LoginUser.cwcs, outside the dialog, so reopening it does not
 * start the count again.
 */
#include "core/ui/change_password_dialog.h"

#include "core/users.h"

namespace mensaro {
namespace {

constexpr int kMostFailures = 4;  // in one run of the program; the next one ends it

}  // namespace

Tyg_xgmm_frm::Tyg_xgmm_frm(Tdm& dm, QWidget* parent)
    : FormDialog("yg_xgmm_frm", "员工修改密码", parent),
      dm_(dm),
      current_(new PasswordEdit("current")),
      verify_(NewButton("验证", "key", [this] { Verify(); })) {
    Form& form = Fields();
    form.AddValue("name", "用户名：")->setText(dm.LoginUser.name);
    form.Add("密  码：", SideBySide({{current_, 1}, verify_}));
    new_ = form.Add("修改密码：", new PasswordEdit("new"));
    again_ = form.Add("确认密码：", new PasswordEdit("again"));
    // Comes after all the fields exist, because SetVerified clears, hides and focuses them.
    SetVerified(false);
    OnEnter(current_, [this] { Verify(); });
    OnAccept([this] { Save(); });
}

void Tyg_xgmm_frm::Verify() {
    if (IsOwnPassword(dm_, current_->text())) {
        // Only failures in a row count: four wrong tries and a right one leave 0, while a fifth
        // wrong one ends the program.
        dm_.LoginUser.cwcs = 0;
        SetVerified(true);
    } else if (++dm_.LoginUser.cwcs > kMostFailures) {
        reject();
        dm_.Run(Command::Terminate);
    } else {
        current_->selectAll();
        throw Refusal("您输入的密码有错误");
    }
}

void Tyg_xgmm_frm::SetVerified(bool verified) {
    verified_ = verified;
    for (PasswordEdit* edit : {new_, again_}) {
        edit->clear();
        Fields().SetShown(edit, verified);
    }
    (verified ? new_ : current_)->setFocus();
    verify_->setVisible(!verified);
}

void Tyg_xgmm_frm::Save() {
    if (!verified_) throw Refusal("请先输入当前密码并验证");
    if (new_->text() != again_->text()) {
        // Empties both new fields but keeps the verified state, so the current password need not
        // be typed again.
        SetVerified(true);
        throw Refusal("修改密码和确认密码不一致，请重新填写");
    }
    ChangeOwnPassword(dm_, new_->text());
    ShowMessage(this, "修改成功");
}

}  // namespace mensaro
