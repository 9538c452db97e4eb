// The three login windows. They behave alike and differ in their look.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

// Closes with OK when LoginUser is filled.
class LoginWindow : public FormDialog {
protected:
    LoginWindow(Tdm& dm, const QString& name, QWidget* parent);

    void LogInAsTyped();

    Tdm& dm_;
    ChoiceBox* user_;
    PasswordEdit* password_;
};

// A plain dialog.
class Tlog_frm : public LoginWindow {
public:
    Tlog_frm(Tdm& dm, QWidget* parent);
};

// Borderless.
class TNewlog_frm : public LoginWindow {
public:
    TNewlog_frm(Tdm& dm, QWidget* parent);
};

// Borderless, on data/pic/LoginBG.png and in its shape. It checks the schema again before it lets anybody in.
class TNewlog1_frm : public LoginWindow {
public:
    TNewlog1_frm(Tdm& dm, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Upgrade();

    const QPixmap background_;
    QWidget* progress_;
    QPushButton* ok_;
    QPushButton* close_;
};

}  // namespace mensaro
