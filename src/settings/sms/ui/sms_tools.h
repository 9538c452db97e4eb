// The two windows that send a typed text to a list of numbers, and the modem's settings.
#pragma once

#include "platform/ui/form_dialog.h"
#include "settings/sms/bulk_sms.h"

namespace mensaro {

// The numbers and the text.
class SmsComposer : public Window {
protected:
    SmsComposer(const QString& name, const QStringList& PhoneList, QWidget* parent);

    QStringList Numbers() const { return CollectSmsNumbers(single_->text(), list_->toPlainText()); }

    QLineEdit* single_;
    QPlainTextEdit* list_;
    QPlainTextEdit* text_;
    QWidget* right_side_;
};

// Sends through the modem.
class TSMSFORM : public SmsComposer {
public:
    TSMSFORM(Tdm& dm, const QStringList& PhoneList, QWidget* parent);

    void done(int result) override;

    TComm Comm1;

private:
    void AddModemButton(const QString& text, const QString& icon, void (TSMSFORM::*command)());
    void EditSettings();
    void Initialise();
    void Send();

    Tdm& dm_;
    QLabel* state_;
    QLabel* status_;
    QList<QPushButton*> buttons_;
    bool connected_ = false;
};

// Only queues the texts.
class TSMSFORM2 : public SmsComposer {
public:
    TSMSFORM2(Tdm& dm, const QStringList& PhoneList, QWidget* parent);
};

class TSet_frm : public FormDialog {
public:
    TSet_frm(Tdm& dm, QWidget* parent);
};

}  // namespace mensaro
