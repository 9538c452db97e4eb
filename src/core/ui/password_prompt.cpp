/*
 * Asks for a password in a modal dialog and compares it with ExpectedPassword. The two Ask
 * functions skip the dialog when there is nothing to ask, otherwise set ExpectedPassword before
 * showing it and return whether it closed with OK.
 */
#include "core/ui/password_prompt.h"

#include "core/setting_rows.h"
#include "platform/text/passwords.h"

namespace mensaro {
namespace {

constexpr int kMostFailures = 10;

}  // namespace

Thy_pass_frm::Thy_pass_frm(QWidget* parent, const QString& caption, const QString& heading)
    : FormDialog("hy_pass_frm", caption, parent) {
    Add(NewLabel(heading, "heading"));
    password_ = Fields().Add("请输入密码：", new PasswordEdit("password"));
    OnEnter(password_, [this] { Submit(); });
    OnAccept([this] { Check(); });
}

void Thy_pass_frm::Check() {
    const QString typed = password_->text();
    // With HashInput the hexadecimal digests must be equal, letter case included, and an empty
    // ExpectedPassword accepts any input. Otherwise PasswordMatches decides.
    if (HashInput ? ExpectedPassword.isEmpty() || MD5HexOfString(typed) == ExpectedPassword
                  : PasswordMatches(typed, ExpectedPassword)) {
        return;
    }
    // Keeps the accept action from closing the dialog with OK; the reject below still closes it.
    StayOpen();
    ShowMessage(this, "密码不正确，请重新输入");
    password_->clear();
    password_->setFocus();
    if (++FailCount > kMostFailures) reject();
}

bool AskMemberPassword(QWidget* parent, const QString& stored_password) {
    if (stored_password.isEmpty()) return true;
    Thy_pass_frm prompt(parent);
    prompt.ExpectedPassword = stored_password;
    return prompt.ShowModal();
}

bool AskOperationPassword(Tdm& dm, QWidget* parent, const QString& operation, const QString& caption) {
    const std::optional<QString> password = OperationPassword(dm.db, operation);
    // No value means that the operation is not protected. A value that is present but empty still
    // brings up the dialog.
    if (!password) return true;
    Thy_pass_frm prompt(parent, caption, caption);
    prompt.ExpectedPassword = *password;
    return prompt.ShowModal();
}

}  // namespace mensaro
