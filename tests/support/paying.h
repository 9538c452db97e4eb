// Pays, reverses and hands over through the real rules, without a window. `xs_id` is any table's bill; one
// that is merged stands for the whole merged bill.
#pragma once

#include "checkout/bill/checkout_commit.h"
#include "checkout/cash/handover.h"
#include "checkout/closed/reversal.h"

namespace mensaro {

//   PayBill(dm, bill);                                                // the exact amount in cash
//   PayBill(dm, bill, {.hy_id = member, .tender = {{.xianjin = 50, .chuzhika = 38}}});
//   PayBill(dm, bill, {.mode = CheckoutMode::OnAccount});             // and later PayBill again to settle it
struct Paying {
    CheckoutMode mode = CheckoutMode::Pay;
    int hy_id = 0;
    double discount = 0;         // an amount off the whole bill
    std::optional<double> cash;  // handed over besides the deposit
    bool by_member_card = false;
    std::optional<Tender> tender;  // a split payment
    double fapiao = 0;
};

// Returns the id of the payment record.
inline int PayBill(Tdm& dm, int xs_id, const Paying& how = {}) {
    const WholeBill key = WholeBill::Containing(dm, xs_id);
    const bool on_account = dm.db.Get("xs", xs_id)["djzt"] == Value(BillState::OnAccount);
    Checkout checkout = on_account ? Checkout::OfCreditBill(dm, key) : Checkout::OfTable(dm, xs_id);
    CheckoutSheet& sheet = checkout.sheet;
    if (how.hy_id != 0) checkout.LoadMember(dm, how.hy_id);
    if (how.discount != 0) sheet.SetDiscount(sheet.Basis().Discount(DiscountKind::Amount, how.discount));
    sheet.SetMode(how.mode);

    const double cash = how.cash.value_or(std::max(0.0, -sheet.Change(0)));
    PendingPayment payment = how.by_member_card ? PendingPayment::MemberCard(checkout)
                             : how.tender       ? PendingPayment::Split(checkout, *how.tender)
                                                : PendingPayment::Cash(checkout, cash);
    payment.fapiao = how.fapiao;
    CommitCheckout(dm, checkout, payment);
    return dm.db.Get("xs", xs_id).Int("gscc_id");
}

inline void ReverseCheckoutOf(Tdm& dm, int xs_id) {
    const bool on_account = dm.db.Get("xs", xs_id)["djzt"] == Value(BillState::OnAccount);
    (on_account ? ReverseCreditBill : ReverseSettledBill)(dm, WholeBill::Containing(dm, xs_id));
}

// The employee hands all the cash over to themselves. Returns the row of jjb.
inline Row HandOverShift(Tdm& dm, int yg_id = 1) {
    const Shift shift = Shift::Load(dm);
    return dm.db.Get("jjb", SaveHandover(dm, shift, {yg_id, yg_id, shift.CashInDrawer()}));
}

}  // namespace mensaro
