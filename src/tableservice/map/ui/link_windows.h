// The two windows of the terminal link: the choice of an address, and the pop-up with other tills' notices.
#pragma once

#include "platform/ui/form_dialog.h"

namespace mensaro {

// The address shown counts, however the dialog is closed.
class Tmult_BindIP_frm : public FormDialog {
public:
    Tmult_BindIP_frm(const QStringList& AddressList, QWidget* parent);

    QString Address() const { return cbbIP_->currentText(); }

private:
    ChoiceBox* cbbIP_;
};

// Slides in at the bottom right without taking the keyboard, and stays until it is closed.
class Ttooltip_frm : public Window {
public:
    explicit Ttooltip_frm(QWidget* parent);

    void AddNotice(const QString& text);

private:
    QPlainTextEdit* notices_;
};

}  // namespace mensaro
