// The dialogs that add to a member's stored value and change their e-coupons.
#pragma once

#include "members/money/stored_value.h"
#include "members/money/top_up_rules.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

// The member above, and below the amounts the remark, date and employee that a movement records.
class MemberMovementDialog : public FormDialog {
protected:
    MemberMovementDialog(Tdm& dm, const Row& member, const QString& name, const QString& caption,
                         QWidget* parent);

    // Returns the choice of the employee.
    QWidget* AddMovementFields(const QString& date_label, const QString& employee_label);
    MemberMovement Movement();

    Tdm& dm_;
    const Row member_;
};

class Thychongmoney_frm : public MemberMovementDialog {
public:
    Thychongmoney_frm(Tdm& dm, const Row& member, QWidget* parent);

private:
    void AddPrintOptions();
    void Calculate();
    TopUp Entered();

    const TopUpTerms terms_;
    NumberEdit* paid_;
    NumberEdit* credited_;
    QLabel* rule_;
    QLabel* commission_;
};

class TXiuGaiDaiJinQuan_frm : public MemberMovementDialog {
public:
    TXiuGaiDaiJinQuan_frm(Tdm& dm, const Row& member, QWidget* parent);
};

}  // namespace mensaro
