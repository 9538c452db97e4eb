/*
 * Prepares random deals that move money: settling and reversing bills, takeaways, handovers, cash
 * entries and members' accounts. A function here draws its rows and amounts first and returns a
 * booking bound to them, so that running the booking again repeats the same deal. Payments of
 * tables and of debts meet in Settle, which fills in the checkout sheet and chooses the tender.
 * The bookings return the warnings to be shown, and the list at the end gives the deals their
 * names.
 */
#include "checkout/bill/checkout_commit.h"
#include "checkout/cash/cash_entries.h"
#include "checkout/cash/handover.h"
#include "checkout/closed/reversal.h"
#include "checkout/closed/takeaway_deletion.h"
#include "members/accounts/new_members.h"
#include "members/money/points.h"
#include "members/money/stored_value.h"
#include "system/trader.h"
#include "tableservice/takeaway/takeaway_order.h"

namespace mensaro {
namespace {

// PayDebt draws a number from 0 to Free and casts it, so the values must stay consecutive and Free
// must stay last.
enum class Way { Cash, MemberCard, Split, OnAccount, Free };

WholeBill AnyBill(Trader& t, const QString& condition) {
    return WholeBill::Containing(t.dm, t.Any("xs", condition).Id());
}

int AnyMember(Trader& t) {
    return t.Any("hy").Id();
}

// Coupons, vouchers, bank card and stored value each cover 0, 1/8 or 2/8 of what is available,
// capped at the sum owed. Four parts of at most a quarter cannot exceed it, so the cash is not
// negative. Owing 99.50 with 30 in e-coupons, draws of 2, 1, 0 and 2 and a card that covers the
// bill give 7.50, 12.43, 0 and 24.87; the remaining 54.70 is paid with 55 in cash.
Tender SplitTender(Trader& t, const CheckoutMember& member, double owed) {
    const auto part = [&](double available) {
        return FloorTo(std::clamp(available, 0.0, owed) * t.Between(0, 2) / 8, 2);
    };
    Tender tender{.DianZiQuan = part(member.DianZiQuan),
                  .daijinquan = part(owed),
                  .yinhangka = part(owed),
                  .chuzhika = part(member.Spendable())};
    tender.xianjin = std::ceil(owed - tender.Total());
    return tender;
}

// The member, the discount and the mode go in before the sum owed is read, because the tender is
// worked out from that sum. The sheet is a reference into the checkout, so these changes travel
// with it into the commit.
DealBooking Settle(Trader& t, Checkout checkout, Way way) {
    CheckoutSheet& sheet = checkout.sheet;
    // Paying by card or in several ways needs a member, and SplitTender is handed *checkout.member
    // unchecked; the other ways get one in a third of the deals.
    if (way == Way::MemberCard || way == Way::Split || t.OneIn(3)) checkout.LoadMember(t.dm, AnyMember(t));
    if (t.OneIn(4)) sheet.SetDiscount(sheet.Basis().Discount(DiscountKind::Amount, t.Money(10)));
    if (way == Way::OnAccount) sheet.SetMode(CheckoutMode::OnAccount);
    if (way == Way::Free) sheet.SetMode(CheckoutMode::Free);

    // Change for a payment of nothing is the debt with its sign turned: owing 86 gives -86, hence
    // 86. The cash tendered is then rounded up to 90.
    const double owed = std::max(0.0, -sheet.Change(0));
    const PendingPayment payment =
        way == Way::MemberCard ? PendingPayment::MemberCard(checkout)
        : way == Way::Split    ? PendingPayment::Split(checkout, SplitTender(t, *checkout.member, owed))
                               : PendingPayment::Cash(checkout, CeilTo(owed, -1));
    return Calling(CommitCheckout, t.dm, checkout, payment);
}

// The way is a template argument so that Pay<Way::Cash> is a plain function of the trader, as the
// list of deals needs.
template <Way way>
DealBooking Pay(Trader& t) {
    // Set before the checkout is built from the table, and left as it is afterwards.
    t.dm.Settings1.JieZhangYouHuiFangShi = t.Between(0, 2);
    return Settle(t, Checkout::OfTable(t.dm, t.Any("zy", "zdh <> 0").Int("zdh")), way);
}

DealBooking PayDebt(Trader& t) {
    const Checkout checkout = Checkout::OfCreditBill(t.dm, AnyBill(t, "djzt = 2"));
    return Settle(t, checkout, static_cast<Way>(t.Between(0, static_cast<int>(Way::Free))));
}

DealBooking ReverseSettled(Trader& t) {
    // Only payments not yet handed over qualify, and a null isUpload counts as 0. The text ends in
    // "and " because the caller adds the last condition: a merged bill or one of a table, which
    // leaves out takeaways, whose zy_id is 0.
    const QString shift =
        "djzt = 1 and gscc_id in (select id from gscc where coalesce(isUpload, 0) = 0) and ";
    return Calling(ReverseSettledBill, t.dm,
                   AnyBill(t, shift + (t.OneIn(2) ? "union_id <> 0" : "zy_id <> 0")));
}

DealBooking SellTakeaway(Trader& t) {
    TakeawayOrder order(t.dm);
    for (const Row& dish : t.Several(t.Between(1, 3), "sp"))
        order.Add(dish.Id(), t.Between(1, 3), dish.Number("danjia"), 1);
    // The booking keeps its own copy of the order, and is mutable because Pay may change that
    // copy.
    return [order]() mutable {
        order.Pay(CeilTo(order.Total(), -1), "");
        return QStringList();
    };
}

DealBooking HandOver(Trader& t) {
    const Shift shift = Shift::Load(t.dm);
    // The cash handed over is the very sum the loaded shift works out, so the two agree.
    return Calling(SaveHandover, t.dm, shift, HandoverEntry{1, 2, shift.CashInDrawer()});
}

DealBooking EnterCash(Trader& t) {
    return Calling(AddCashEntry, t.dm,
                   CashEntry{.lx = t.OneIn(2) ? kOtherIncome : kOtherExpense,
                             .gsmc = "物业",
                             .srxm = "杂项",
                             .jine = FormatMoney(t.Money(200)),
                             .yg_id = 1,
                             .rq = t.dm.Now()});
}

// The booking of a rule that returns a BookingOutcome.
DealBooking OnMembers(auto rule, Trader& t, auto... arguments) {
    // Copies the arguments but refers to the trader, who must outlive the booking.
    return [=, &t] { return rule(t.dm, arguments...).warnings; };
}

DealBooking Enrol(Trader& t) {
    const QString card = QString::number(t.Between(10000, 99999));
    return OnMembers(AddMember, t,
                     Row{{"mingcheng", card},
                         {"cardno", card},
                         {"cardkindno", t.Any("hycard").Id()},
                         {"ye", t.Money(300)},
                         {"jifen", 20}},
                     MemberPhoto());
}

DealBooking TopUpCard(Trader& t) {
    const double paid = t.Money(600);
    // The second sum is a tenth above the first: paying 300 gives 330.
    return OnMembers(TopUpMember, t, TopUp{{AnyMember(t), 1, t.dm.Now()}, paid, paid * 1.1});
}

DealBooking Transfer(Trader& t) {
    // Both members are drawn independently, so now and then they are the same one.
    return OnMembers(TransferBalance, t,
                     BalanceTransfer{AnyMember(t), AnyMember(t), t.Money(150), 1, t.dm.Today()});
}

DealBooking AdjustCoupons(Trader& t) {
    // Taking off 10 lets the change go below zero: a draw of 4 gives -6.
    const double change = t.Money(40) - 10;
    return OnMembers(ChangeCoupons, t, MemberMovement{AnyMember(t), 1, t.dm.Now()}, change);
}

}  // namespace

// The names matter: the test with failing statements keeps track by name of what it has tried and
// which kinds are still to be booked.
QList<DealKind> MoneyDeals() {
    return {
        {"pay in cash", 4, Pay<Way::Cash>},
        {"pay by member card", 4, Pay<Way::MemberCard>},
        {"pay in several ways", 5, Pay<Way::Split>},
        {"put on account", 4, Pay<Way::OnAccount>},
        {"waive", 2, Pay<Way::Free>},
        {"pay a debt", 3, PayDebt},
        {"reverse a settled bill", 8, ReverseSettled},
        {"reverse a credit bill", 4,
         [](Trader& t) { return Calling(ReverseCreditBill, t.dm, AnyBill(t, "djzt = 2")); }},
        {"sell a takeaway", 4, SellTakeaway},
        {"delete a takeaway", 3,
         [](Trader& t) { return Calling(DeleteTakeawaySettlement, t.dm, AnyBill(t, "zy_id = 0")); }},
        {"hand over", 2, HandOver},
        {"enter cash", 2, EnterCash},
        {"delete a cash entry", 1,
         [](Trader& t) { return Calling(DeleteCashEntry, t.dm, t.Any("gsqtsz").Id()); }},
        {"enrol", 1, Enrol},
        {"top up", 4, TopUpCard},
        {"delete a top-up", 2,
         [](Trader& t) { return Calling(DeleteTopUp, t.dm, t.Any("hychongmoney", "shuoming = ''").Id()); }},
        {"transfer a balance", 3, Transfer},
        {"change e-coupons", 2, AdjustCoupons},
        {"redeem", 3,
         [](Trader& t) {
             return OnMembers(RedeemPoints, t, Redemption{AnyMember(t), t.Money(8), t.dm.Now()});
         }},
        {"delete a redemption", 2,
         [](Trader& t) { return Calling(DeleteRedemption, t.dm, t.Any("addjf").Id()); }}};
}

}  // namespace mensaro
