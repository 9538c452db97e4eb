// The window in which a bill is settled.
#pragma once

#include "checkout/bill/pending_payment.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/window.h"

namespace mensaro {

class CheckoutMemberPanel;

// Closes with OK once the bill is paid, put on account or waived.
class Tjiezhang_frm : public Window {
public:
    Tjiezhang_frm(Tdm& dm, Checkout checkout, QWidget* parent);

private:
    QWidget* NewHeading();
    QWidget* NewLines();
    QWidget* NewAmounts();
    void AddButtons();

    // Shows the checkout as it is now. Points and rebate start afresh from the bill.
    void RecalcTotals();
    void ShowChange();
    void EnableControls();

    void ChangeMode(CheckoutMode mode);
    bool CheckModePassword(const QString& mode_name);
    void StartLineDiscount();
    void FinishLineDiscount();
    void DiscountBill();

    void PayCash();
    void PaySplit();
    void PayByMemberCard();
    enum class Drawer { StaysShut, Opens };
    void Settle(const PendingPayment& payment, Drawer drawer);
    // Adds what the cashier has typed beside the money.
    PendingPayment WithEntries(PendingPayment payment) const;
    Report Draft() const;
    void Announce();

    Tdm& dm_;
    Checkout checkout_;
    bool member_buttons_ = false;  // "会员卡结账" and "现金结账" stand in for "确定"

    RadioGroup* mode_;
    DataGrid* grid_;
    QWidget* line_discount_;
    NumberEdit* line_rate_;
    CheckoutMemberPanel* member_;
    Form* amounts_;
    QLabel* discount_shown_;
    QLabel* change_;
    NumberEdit* paid_;
    NumberEdit* points_;
    NumberEdit* rebate_;
    NumberEdit* invoice_;
    QPushButton* discount_button_;
    QPushButton* split_button_;
    QPushButton* card_button_;
    QPushButton* cash_button_;
    QPushButton* ok_button_;
};

// Settles a table's bill, and tells the other tills. Returns whether it was settled.
bool CheckOutTable(Tdm& dm, int xs_id, QWidget* parent);

}  // namespace mensaro
