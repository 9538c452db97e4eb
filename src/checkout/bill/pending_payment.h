// How a bill is about to be paid, for each of the three ways to end a checkout.
#pragma once

#include "checkout/bill/checkout.h"

namespace mensaro {

// What the guest hands over, by kind.
struct Tender {
    double Total() const { return RoundTo(xianjin + DianZiQuan + daijinquan + yinhangka + chuzhika); }

    double xianjin = 0;
    double DianZiQuan = 0;
    double daijinquan = 0;
    QString daijinquanleixing;
    double daijinquanmz = 0;
    double yinhangka = 0;
    QString kahao;
    double chuzhika = 0;
};

// Each maker refuses a payment that does not settle the bill, and fills in the bill's own points and rebate,
// which the cashier may overwrite.
struct PendingPayment {
    // Also ends a bill that is put on account or waived; `paid` is ignored then.
    static PendingPayment Cash(const Checkout& checkout, double paid);
    static PendingPayment MemberCard(const Checkout& checkout);
    static PendingPayment Split(const Checkout& checkout, Tender tender);

    Tender tender;      // its cash includes the deposit
    double zfjine = 0;  // shown as paid
    double zljine = 0;
    double GuaZhang_JinE = 0;
    double MianDan_JinE = 0;
    double jifen = 0;
    double fanquan = 0;
    double fapiao = 0;
};

// Refuses stored value and e-coupons that the member does not have.
void RequireFunds(const std::optional<CheckoutMember>& member, const Tender& tender);

// The columns of gscc and of the bill that the payment fills.
Row PaymentRecordColumns(const Checkout& checkout, const PendingPayment& payment);
Row PaidBillColumns(const Checkout& checkout, const PendingPayment& payment);

}  // namespace mensaro
