/*
 * Checks that a shift's handover counts money once, in the right shift and at the right till. The
 * tests write rows and bills straight to the database, close the shift with HandOverShift and
 * compare the totals of the row it returns. Counted rows are marked with the id of that handover,
 * which keeps them out of the next one. Where something has to happen between counting and saving,
 * Shift::Load and SaveHandover are called separately.
 */
#include <random>

#include "cash_desk.h"
#include "checkout/cash/cash_entries.h"

namespace mensaro {
namespace {

constexpr auto kOnAccount = CheckoutMode::OnAccount;

class Handovers : public CashDeskTest {};
ON_BOTH_ENGINES(Handovers);

TEST_P(Handovers, SumEveryKindOfMoneyOnceAndMarkIt) {
    // The till name decides who counts a movement. This till takes its own, those of the handheld
    // and those with no name, but not the ones of another named till.
    const auto movement = [&](const char* kind, double amount, const Value& till_name) {
        db.Insert("hychongmoney", {{"shuoming", kind}, {"sfmoney", amount}, {"portName", till_name}});
    };
    movement("会员期初金额", 1000, kDefaultTill);
    movement("充100送10", 100, kHandheldTill);
    movement("充100送10", 200, {});
    movement("充100送10", 700, "二楼");
    // This kind and the next change vouchers and bring in no money, so they are neither summed nor
    // marked.
    movement("会员返券", 88, kDefaultTill);
    movement("修改代金券金额", 50, kDefaultTill);
    AddCashEntry(dm, {kOtherIncome, "", "废品", "30", "", waiter, now});
    AddCashEntry(dm, {kOtherExpense, "", "水费", "100", "", waiter, now});
    db.Insert("khydtw", {{"ydjine", 50}});
    db.Insert("jh", {{"sfjine", 40}});
    db.Insert("jhth", {{"sfjine", 4}});
    // The amount paid less the amount still owed counts: 90 - 30 = 60 here, and 15 - 5 = 10 for
    // the return below.
    db.Insert("ycljh", {{"jine", 100}, {"ysjine", 90}, {"qkjine", 30}});
    db.Insert("yclth", {{"jine", 20}, {"ysjine", 15}, {"qkjine", 5}});
    for (const auto& [table, amount] : {std::pair("jhhk", 8), {"thhk", 3}, {"ycljhhk", 7}, {"yclthhk", 1}}) {
        db.Insert(table, {{"jine", amount}});
        // The same amount also stands in a second table whose name ends in z. It must enter the
        // total once, not twice.
        db.Insert(table + QString("z"), {{"jine", amount}});
    }
    // 88 - 8 = 80 is due and 50 + 20 + 30 = 100 is tendered. The change of 20 comes out of the
    // cash, so 30 remains as xsxianjin.
    PayBill(
        dm, Lunch(table1),
        {.discount = 8, .tender = {{.xianjin = 50, .daijinquan = 20, .daijinquanmz = 25, .yinhangka = 30}}});
    PayBill(dm, Lunch(table1), {.hy_id = member, .by_member_card = true});
    PayBill(dm, Lunch(table1), {.mode = kOnAccount});
    PayBill(dm, Lunch(table1), {.mode = CheckoutMode::Free});
    // Stays open during the handover, so neither the bill nor its 60 enters zje.
    Lunch(table2, 60);

    // 1000 + 300 + 30 - 100 + 50 - 40 + 4 - 60 + 10 - 8 + 3 - 7 + 1 + 30
    const Row first = HandOverShift(dm, waiter);
    // The sales figure xs is taken before the discount: 88 + 68.4 + 88 + 88 = 332.4. Card, bank,
    // voucher, credit and free bills count in it but not in zje, which takes just the 30 in cash
    // from them.
    EXPECT_THAT(first, HasFields(Row{{"hybksr", 1000},
                                     {"hyczsr", 300},
                                     {"qtsr", 30},
                                     {"qtzc", 100},
                                     {"twydsr", 50},
                                     {"YuFJ", 60},
                                     {"ycljh", 60},
                                     {"yclth", 10},
                                     {"xsxianjin", 30},
                                     {"xsyinhangka", 30},
                                     {"hycard", 68.4},
                                     {"xsdaijinquan", 20},
                                     {"xsdaijinquanmz", 25},
                                     {"GuaZhang", 88},
                                     {"MianDan", 88},
                                     {"YouHui", 8},
                                     {"xs", 332.4},
                                     {"zje", 1213},
                                     {"jiaobanren", "小王"}}));
    // The three movements counted carry the handover's id. The other till's and the two voucher
    // changes stay at 0.
    EXPECT_EQ(Ints(All("hychongmoney"), "isUpload"), QList({first.Id(), first.Id(), first.Id(), 0, 0, 0}));
    for (const char* details : {"jhhk", "thhk", "ycljhhk", "yclthhk"})
        EXPECT_EQ(Last(details).Int("isUpload"), first.Id());
    // A second handover finds nothing left to count.
    EXPECT_THAT(HandOverShift(dm), HasFields(Row{{"zje", 0}, {"xs", 0}}));
    dm.Settings1.portName = "二楼";
    // Under the other till's name the 700 that was passed over is counted.
    EXPECT_EQ(HandOverShift(dm).Number("zje"), 700);
}

TEST_P(Handovers, CreditBillsAreCountedWhenTheirMoneyComes) {
    const int same_shift = Lunch(table1);
    PayBill(dm, same_shift, {.mode = kOnAccount});
    // Settled in the shift in which it went on account, the bill counts as an ordinary sale. It is
    // left out of GuaZhang, which is 2 x 88 = 176, and both marks are set at once.
    const int record = PayBill(dm, same_shift);
    const int later = Lunch(table1);
    PayBill(dm, later, {.mode = kOnAccount});
    const int reversed = Lunch(table2);
    PayBill(dm, reversed, {.mode = kOnAccount});
    const Row first = HandOverShift(dm);
    EXPECT_THAT(first, HasFields(Row{{"xsxianjin", 88}, {"GuaZhang", 176}, {"gzsum", 0}, {"zje", 88}}));
    EXPECT_THAT(db.Get("gscc", record), HasFields(Row{{"isUpload", first.Id()}, {"IsGZUpload", first.Id()}}));

    PayBill(dm, later, {.discount = 8});
    ReverseCheckoutOf(dm, reversed);
    PayBill(dm, reversed);
    // Both bills were handed over as credit, so xs stays 0 and their money goes to the gz columns:
    // 80 + 88 = 168 in cash, and 8 of discount makes 176.
    EXPECT_THAT(HandOverShift(dm),
                HasFields(Row{{"xs", 0}, {"gzxianjin", 168}, {"gzYouHui", 8}, {"gzsum", 176}, {"zje", 168}}));
}

TEST_P(Handovers, ADepositEntersTheCashTotalOnce) {
    const int reservation = db.Insert("khydtw", {{"ydjine", 50}});
    EXPECT_EQ(HandOverShift(dm).Number("zje"), 50);
    // The reservation has arrived, and the flag given to Lunch says that its deposit has already
    // been handed over.
    db.Update("khydtw", reservation, {{"ydzt_id", ReservationState::Arrived}});
    const int bill = Lunch(table1, 50, true);
    EXPECT_EQ(HandOverShift(dm).Number("zje"), 0);
    PayBill(dm, bill, {.cash = 38});
    // The bill books its full 88 as cash, deposit included. The 50 counted two handovers earlier
    // is taken off again, so 38 is left.
    EXPECT_THAT(HandOverShift(dm), HasFields(Row{{"xsxianjin", 88}, {"twydsr", -50}, {"zje", 38}}));
}

// The test keeps its own count of the cash that guests leave in the drawer.
TEST_P(Handovers, AnyRunOfEventsHandsOverExactlyTheCashTaken) {
    // The fixed seed gives the same run of events each time, so a failure can be repeated.
    std::mt19937 random(7);
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    QMap<int, double> deposit, cash_paid;
    double handed_over = 0;
    // Pays in cash in one case out of three, otherwise 10 in cash and the rest by bank card. Of
    // the 100 given in cash just the rest stays, as change goes back. A bill paid again after a
    // reversal overwrites its entry, so its last payment counts.
    const auto pay = [&](int bill) {
        const int way = pick(3);
        const double rest =
            db.Scalar("select sum(jine) from xsc where xs_id = ?", {bill}).Number() - deposit[bill];
        PayBill(dm, bill,
                way == 0 ? Paying{.cash = 100} : Paying{.tender = {{.xianjin = 10, .yinhangka = rest - 10}}});
        cash_paid[bill] = way == 0 ? rest : 10;
    };
    // Returns 0 if no bill fits, which the callers take as a reason to skip the step. Sorting by
    // id makes the pick depend on the seed and not on the order in which the database returns
    // rows.
    const auto any_bill = [&](const QString& condition) {
        const QList<int> ids =
            Ints(db.OpenQuery("select id from xs where " + condition + " order by id"), "id");
        return ids.isEmpty() ? 0 : ids[pick(ids.size())];
    };
    for (int step = 0; step < 200; ++step) {
        const int event = pick(8);
        if (event < 2) {
            const int row = db.Insert("khydtw", {{"ydjine", 20 * pick(3)}});
            // In about half the cases a handover falls between deposit and arrival. The deposit
            // then belongs to an earlier shift, and the row's mark is read afterwards so that
            // Lunch is told.
            if (pick(2)) handed_over += HandOverShift(dm).Number("zje");
            db.Update("khydtw", row, {{"ydzt_id", ReservationState::Arrived}});
            const Row booked = db.Get("khydtw", row);
            const int table = AddTable(QString::number(200 + step), "", hall);
            deposit[Lunch(table, booked.Number("ydjine"), booked.Flag("isUpload"))] = booked.Number("ydjine");
        } else if (event < 4) {
            if (const int bill = any_bill("djzt <> 1")) pay(bill);
        } else if (event == 4) {
            if (const int bill = any_bill("djzt = 0")) PayBill(dm, bill, {.mode = kOnAccount});
        } else if (event < 7) {
            // Picks from credit bills and from bills whose payment no handover has counted yet.
            if (const int bill = any_bill("djzt = 2 or gscc_id in (select id from gscc where isUpload = 0)"))
                ReverseCheckoutOf(dm, bill);
        } else {
            handed_over += HandOverShift(dm).Number("zje");
        }
    }
    while (const int bill = any_bill("djzt <> 1")) pay(bill);
    // With every bill paid, this last handover collects what is still uncounted, so the two totals
    // can be compared.
    handed_over += HandOverShift(dm).Number("zje");

    double taken = 0;
    for (const int bill : deposit.keys()) taken += deposit[bill] + cash_paid[bill];
    // The cash amounts are whole numbers, which a double holds exactly, so plain equality works.
    EXPECT_EQ(handed_over, taken);
    EXPECT_EQ(Count("gscc", "isUpload = 0 or IsGZUpload < 0"), 0);
}

TEST_P(Handovers, FailWhenWhatWasCountedHasChangedButLeaveLaterRowsToTheNext) {
    Tdm& upstairs = AddTill().dm;
    upstairs.Settings1.portName = "二楼";
    const HandoverEntry entry = {waiter, chef, 0, 100};
    AddCashEntry(dm, {kOtherIncome, "", "废品", "30", "", waiter, now});
    const Shift shared_rows = Shift::Load(dm);
    // The other till hands over the income that both had in view, so the count loaded before is no
    // longer true.
    HandOverShift(upstairs);
    EXPECT_REFUSED(SaveHandover(dm, shared_rows, entry), "操作失败");

    const int bill = Lunch(table1);
    PayBill(dm, bill);
    const Shift before_the_reversal = Shift::Load(dm);
    ReverseCheckoutOf(dm, bill);
    EXPECT_REFUSED(SaveHandover(dm, before_the_reversal, entry), "操作失败");
    // Paying again does not bring back the counted state: the bill now stands at 80, while the
    // loaded shift holds 88.
    PayBill(dm, bill, {.discount = 8});
    EXPECT_REFUSED(SaveHandover(dm, before_the_reversal, entry), "操作失败");
    EXPECT_EQ(Count("jjb"), 1);

    const Shift shift = Shift::Load(dm);
    // Paid after the count was loaded. It must not block saving and falls to the next handover.
    PayBill(dm, Lunch(table1));
    SaveHandover(dm, shift, entry);
    EXPECT_EQ(Last("jjb").Number("zje"), 80);
    // The 100 left in the drawer by the entry above is carried over: 100 + 88 = 188.
    EXPECT_THAT(HandOverShift(dm), HasFields(Row{{"zje", 88}, {"scylzj", 100}, {"jbjine", 188}}));
}

TEST_P(Handovers, CountMergedBillsAsSettledAndReversedOnesAsOpen) {
    const int merged = Lunch(table1);
    Merge({merged, Lunch(table2)});
    PayBill(dm, merged);
    const int reversed = Lunch(table3);
    PayBill(dm, reversed);
    ReverseCheckoutOf(dm, reversed);
    const Shift shift = Shift::Load(dm);
    // The merged bill counts once for each of its two tables, so three were opened, two are
    // settled and the reversed one is open.
    EXPECT_EQ(shift.counts, (Row{{"开单总数", 3}, {"已结账数", 2}, {"未结账数", 1}}));
    // The reversed bill still counts by category: 3 x 76 = 228 and 3 x 12 = 36.
    EXPECT_EQ(Texts(shift.categories, "jine"), QStringList({"228", "36"}));
}

}  // namespace
}  // namespace mensaro
