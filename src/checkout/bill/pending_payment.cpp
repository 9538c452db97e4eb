/*
 * Turns what the cashier takes into a payment ready to commit, and lays out the columns in which
 * it is stored. Cash, MemberCard and Split each prepare a Tender and pass it to PaymentOf, which
 * works out the change and refuses wrong amounts. The two column functions work out the totals
 * anew, so the sheet must still be as it was when the payment was made.
 */
#include "checkout/bill/pending_payment.h"

namespace mensaro {
namespace {

constexpr char kWrongAmount[] = "请填写正确的支付金额";

PendingPayment PaymentOf(const CheckoutSheet& sheet, const Tender& tender) {
    const CheckoutTotals totals = sheet.Totals();
    // The change is worked out before the deposit joins the cash below, because Change adds the
    // deposit itself. Due 230, deposit 50 and 200 tendered give 20 back; with 150 tendered the
    // result is -30 and the payment is refused.
    PendingPayment payment{.tender = tender,
                           .zfjine = tender.Total(),
                           .zljine = sheet.Change(tender.Total()),
                           .GuaZhang_JinE = sheet.Mode() == CheckoutMode::OnAccount ? totals.due : 0,
                           .MianDan_JinE = sheet.Mode() == CheckoutMode::Free ? totals.due : 0,
                           .jifen = totals.points,
                           .fanquan = totals.rebate};
    const double least = std::min({tender.xianjin, tender.DianZiQuan, tender.daijinquan, tender.daijinquanmz,
                                   tender.yinhangka, tender.chuzhika, payment.zljine});
    if (least < 0) throw Refusal(kWrongAmount);
    // The deposit of a bill on account waits for the day the bill is settled.
    if (sheet.Mode() != CheckoutMode::OnAccount)
        payment.tender.xianjin = RoundTo(tender.xianjin + sheet.Deposit());
    return payment;
}

}  // namespace

PendingPayment PendingPayment::Cash(const Checkout& checkout, double paid) {
    // On account or free, nothing is taken now, whatever amount was passed.
    return PaymentOf(checkout.sheet,
                     {.xianjin = checkout.sheet.Mode() == CheckoutMode::Pay ? RoundTo(paid) : 0});
}

PendingPayment PendingPayment::MemberCard(const Checkout& checkout) {
    if (checkout.sheet.Mode() != CheckoutMode::Pay) throw Refusal("挂账和免单不能用会员卡结账");
    if (!checkout.member) throw Refusal("请选择会员卡");
    if (!checkout.member->card.Usable) throw Refusal("该卡暂停使用");
    // The whole amount due is charged to the card, so a deposit comes back as change: due 100 and
    // deposit 20 give a zljine of 20.
    const double due = checkout.sheet.Totals().due;
    if (due > checkout.member->Spendable()) throw Refusal("会员卡内余额不足，请选择其它结账方式");
    return PaymentOf(checkout.sheet, {.chuzhika = due});
}

PendingPayment PendingPayment::Split(const Checkout& checkout, Tender tender) {
    // Rounding comes first, so that the tests below and the stored amounts use the same figures.
    for (double* amount : {&tender.xianjin, &tender.DianZiQuan, &tender.daijinquan, &tender.daijinquanmz,
                           &tender.yinhangka, &tender.chuzhika}) {
        *amount = RoundTo(*amount);
    }
    PendingPayment payment = PaymentOf(checkout.sheet, tender);
    RequireFunds(checkout.member, tender);
    // The cash now holds the deposit, unless the bill goes on account, so zfjine counts it here;
    // Cash and MemberCard leave it out.
    payment.zfjine = payment.tender.Total();
    return payment;
}

void RequireFunds(const std::optional<CheckoutMember>& member, const Tender& tender) {
    if (tender.chuzhika <= 0 && tender.DianZiQuan <= 0) return;
    if (!member) throw Refusal("请选择会员卡");
    if (!member->card.Usable) throw Refusal("该卡暂停使用");
    // The floor of 0 matters when a balance is negative: paying 10 by DianZiQuan alone must not
    // fail because a chuzhika of 0 is more than a Spendable of -5.
    if (tender.chuzhika > std::max(0.0, member->Spendable()))
        throw Refusal("储值卡金额不足，请填写相应的金额");
    if (tender.DianZiQuan > std::max(0.0, member->DianZiQuan))
        throw Refusal("电子券金额不足，请填写相应的金额");
}

Row PaymentRecordColumns(const Checkout& checkout, const PendingPayment& payment) {
    const CheckoutTotals totals = checkout.sheet.Totals();
    const BillDiscount& discount = totals.discount;
    const Tender& tender = payment.tender;
    // A payment without a member is stored with hy_id 0, and a yh_lastzje of 0 is replaced by the
    // amount due.
    return {{"xianjin", tender.xianjin},
            {"DianZiQuan", tender.DianZiQuan},
            {"daijinquan", tender.daijinquan},
            {"daijinquanleixing", tender.daijinquanleixing},
            {"daijinquanmz", tender.daijinquanmz},
            {"yinhangka", tender.yinhangka},
            {"kahao", tender.kahao},
            {"chuzhika", tender.chuzhika},
            {"hy_id", checkout.member ? checkout.member->id : 0},
            {"hy_cardno", checkout.member ? checkout.member->cardno : QString()},
            {"fanquan", RoundTo(payment.fanquan)},
            {"fapiao", RoundTo(payment.fapiao)},
            {"yh_fs", discount.yh_fs},
            {"yh_lastzje", discount.yh_lastzje != 0 ? discount.yh_lastzje : totals.due},
            {"yh_jine", DiscountValueShape(discount.yh_fs).Round(discount.yh_jine)},
            {"yh_zzyh", discount.yh_zzyh},
            {"zljine", payment.zljine},
            {"GuaZhang_JinE", payment.GuaZhang_JinE},
            {"MianDan_JinE", payment.MianDan_JinE}};
}

Row PaidBillColumns(const Checkout& checkout, const PendingPayment& payment) {
    const CheckoutTotals totals = checkout.sheet.Totals();
    const CheckoutMode mode = checkout.sheet.Mode();
    // Paid and free bills both become Settled, and ismiandan tells them apart. The points come
    // from the payment and not from the totals, so they match what is booked on the member.
    return {{"bz", checkout.remark},
            {"xfjine", totals.gross},
            {"ssjine", totals.received},
            {"ysjine", totals.due},
            {"yhjine", totals.discount_shown},
            {"mlyh", totals.rounding},
            {"zfjine", payment.zfjine},
            {"zljine", payment.zljine},
            {"yufjine", checkout.sheet.Deposit()},
            {"hy_mingcheng", checkout.guest_name},
            {"hy_id", checkout.member ? checkout.member->id : 0},
            {"jifen", RoundTo(payment.jifen)},
            {"djzt", mode == CheckoutMode::OnAccount ? BillState::OnAccount : BillState::Settled},
            {"ismiandan", mode == CheckoutMode::Free}};
}

}  // namespace mensaro
