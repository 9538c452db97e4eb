// The one dialog that asks for a member's password or for that of the protected operations.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

// Closes with OK on a match, and with Cancel after the eleventh wrong try.
class Thy_pass_frm : public FormDialog {
public:
    explicit Thy_pass_frm(QWidget* parent, const QString& caption = "会员输入密码",
                          const QString& heading = "会员密码");

    QString ExpectedPassword;  // as stored: a digest, or plain in older data
    bool HashInput = false;    // ExpectedPassword is an MD5 in hexadecimal instead
    int FailCount = 0;

private:
    void Check();

    PasswordEdit* password_;
};

// True at once for a member without a password.
bool AskMemberPassword(QWidget* parent, const QString& stored_password);
// `operation` is one of protection::. True at once when it is not protected.
bool AskOperationPassword(Tdm& dm, QWidget* parent, const QString& operation,
                          const QString& caption = "请输入密码");

}  // namespace mensaro
