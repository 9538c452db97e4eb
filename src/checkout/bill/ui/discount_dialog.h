// The dialog that takes something off the whole bill.
#pragma once

#include "checkout/bill/bill_discount.h"
#include "core/tdm.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

class Tjzyh_frm : public FormDialog {
public:
    Tjzyh_frm(Tdm& dm, const DiscountBasis& basis, const BillDiscount& earlier, QWidget* parent);

    // Reads the fields on each call, so the value must still be a proper number when this is
    // called.
    BillDiscount Discount() const;

private:
    DiscountKind Kind() const { return static_cast<DiscountKind>(kind_->Index()); }
    void StartKind();
    void ShowDiscount();
    void Check();

    Tdm& dm_;
    // A copy, so the figures stay fixed while the dialog is open.
    const DiscountBasis basis_;
    RadioGroup* kind_;
    NumberEdit* value_;
    QLabel* rate_hint_;
    ChoiceBox* position_;
};

}  // namespace mensaro
