// The keys on the screen of a touch till.
#pragma once

#include <QProcess>

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

// The main button among finger-sized ones.
QPushButton* MakeLargePrimary(QPushButton* button);

// Asks for a dish's quantity and remark.
class Txzxf_choose_frm : public FormDialog {
public:
    Txzxf_choose_frm(const Tdm& dm, const QString& dish, double price, QWidget* parent);
    ~Txzxf_choose_frm() override;

    double Quantity() const { return quantity_->CheckedNumber("请填写正确的数字"); }
    QString Remark() const { return remark_->text(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NumberEdit* quantity_;
    QLineEdit* remark_;
    QProcess handwriting_;  // runs while the remark has the focus, where the shop has that program
};

// Asks for a search text.
class Tjianpan_frm : public FormDialog {
public:
    explicit Tjianpan_frm(QWidget* parent);

    QString Typed() const { return text_->text(); }

private:
    QLineEdit* text_;
};

}  // namespace mensaro
