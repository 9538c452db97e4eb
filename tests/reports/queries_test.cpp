/*
 * Compares the reports with one known trading history of three days, 16 to 18 March 2026, on both
 * database engines. The fixture trades first; each test then runs a query and turns chosen fields
 * into short lines, which are matched in order unless a test says otherwise. The same bills come
 * back under several reports, so the figures can be checked against each other. Tests that need
 * more bills open them on later days or add to the history, which is built anew for each test.
 */
#include "reports/bills/bill_queries.h"
#include "reports/guests/guest_counts.h"
#include "reports/sales/sales.h"
#include "reports/staff/commissions.h"
#include "reports/takings/takings.h"
#include "trading_history.h"

namespace mensaro {
namespace {

// The named fields of each row, between blanks; NULL is "-".
QStringList Table(const Rows& rows, const QString& fields) {
    // One line per row, as "001 88 70". An empty text stays an empty cell and only NULL turns into
    // "-", so a line may begin with a blank.
    QStringList lines;
    for (const Row& row : rows) {
        QStringList cells;
        for (const QString& field : fields.split(' ')) cells << (row.IsNull(field) ? "-" : row.Text(field));
        lines << cells.join(' ');
    }
    return lines;
}

using testing::ElementsAre;
using testing::IsEmpty;

// ShopTest must stay the first base: bases are constructed in this order, and the history takes a
// reference to the shop, which has to exist by then.
class Queries : public ShopTest, public TradingHistory {
protected:
    Queries() : TradingHistory(static_cast<Shop&>(*this)) { Trade(); }

    const DayRange all = March(16, 18);
};
ON_BOTH_ENGINES(Queries);

TEST_P(Queries, CommissionsOfAllFourKinds) {
    // The second member names no employee (zyid 0), so his 3 must appear nowhere.
    const int member = db.Insert("hy", {{"mingcheng", "张三"}, {"bkriqi", now}, {"zyid", chef}, {"zytc", 3}});
    db.Insert("hy", {{"mingcheng", "无人介绍"}, {"bkriqi", now}, {"zyid", 0}, {"zytc", 3}});
    for (const double commission : {2.5, 4.0, 0.0})
        db.Insert("hychongmoney",
                  {{"hybianhao", member}, {"riqi", now}, {"zyid", waiter}, {"zytc", commission}});
    // The mark sfsc does not take the waiter out of the report; what he earned is still listed.
    db.Update("yg", waiter, {{"sfsc", 1}});

    // Employee 0 stands for everybody. The waiter's 6.5 is 2.5 + 4 from the recharges, and the
    // recharge without commission is left out of the detail list.
    const EarnedCommissions earned = EarnedCommissions::Load(dm, all, 0);
    EXPECT_THAT(Table(earned.qryygtc, "mingcheng shuoming total_zytc"),
                ElementsAre("小王 销售提成 8.8", "小王 会员充值提成 6.5", "李师傅 职员介绍会员提成 3",
                            "李师傅 介绍会员消费提成 5"));
    EXPECT_THAT(Table(earned.qryxstc, "sp_mingcheng tcfs"), ElementsAre("清蒸鲈鱼 按售价乘提成比例"));
    EXPECT_THAT(Table(earned.qrycztc, "hymingcheng zytc"), ElementsAre("张三 2.5", "张三 4"));
    // The member was introduced now, outside these two days, so of the chef's two sums only the 5
    // remains.
    EXPECT_THAT(Table(EarnedCommissions::Load(dm, March(16, 17), chef).qryygtc, "total_zytc"),
                ElementsAre("5"));
}

TEST_P(Queries, SettledBillsListAMergedBillOnce) {
    const auto tables = [&](const SettledBillFilter& filter) {
        return Table(QuerySettledBills(dm, filter), "zy_mingcheng");
    };
    // A merged bill is one row that names its tables together and carries the sum of its parts.
    const Rows bills = QuerySettledBills(dm, {all});
    EXPECT_THAT(Table(bills, "zy_mingcheng xfjine ysjine gscc_xianjin port"),
                ElementsAre("001,003 22 22 0 系统默认端", "002,003 126 110 0 二楼",
                            "外卖 20 20 20 系统默认端", "001 88 70 70 系统默认端"));
    // Asking for the whole bill brings the dishes of both tables: 88 + 38 are the 126 above.
    EXPECT_THAT(Table(QueryBillLines(dm, WholeBill::Of(bills[1])), "sp_mingcheng jine"),
                ElementsAre("清蒸鲈鱼 88", "宫保鸡丁 38"));
    EXPECT_THAT(tables({.days = all, .paid_by = PaidBy::Cash}), ElementsAre("外卖", "001"));
    EXPECT_THAT(tables({.days = all, .paid_by = PaidBy::Voucher}), ElementsAre("002,003"));
    EXPECT_THAT(tables({.days = all, .paid_by = PaidBy::StoredValue}), IsEmpty());
    EXPECT_THAT(tables({.days = all, .cashier = "别人"}), IsEmpty());
    EXPECT_THAT(tables({.days = all, .till = "二楼"}), ElementsAre("002,003"));

    // Bills of the handheld till belong to the default one, so its filter now finds all four.
    db.ExecSql("update gscc set portName = ? where portName = '二楼'", {kHandheldTill});
    EXPECT_EQ(tables({.days = all, .till = kDefaultTill}).size(), 4);
}

TEST_P(Queries, OpenBillsShowWhatIsOrderedSoFar) {
    const int first = OpenBill(dm, {.zy_id = table1, .rs = 2, .yufjine = 100});
    const int second = OpenBill(dm, {.zy_id = table3, .rs = 2, .yufjine = 50});
    Order(first, chicken);
    Order(second, beer);
    // The merged bill adds up both dishes and deposits: 38 + 10 = 48 and 100 + 50 = 150.
    MergeBills(dm, {{first}, {second}});
    EXPECT_THAT(Table(QueryOpenBills(dm), "zy_mingcheng xfjine yufjine"),
                testing::UnorderedElementsAre("002 12 0", "101 20 0", "001,003 48 150"));
}

TEST_P(Queries, RevenueKeepsADayWithOnlyAFreeBill) {
    const Revenue revenue = Revenue::Load(dm, all);
    const QString figures = "canduan zsr ysr wsr yh md";
    // On 17 March zsr 148 is ysr 110 plus wsr 38. The last day took nothing, and has a row only
    // because of the 22 in md.
    EXPECT_THAT(Table(revenue.by_day, figures),
                ElementsAre("2026-03-16 90 90 0 6 0", "2026-03-17 148 110 38 16 0", "2026-03-18 0 0 0 0 22"));
    EXPECT_THAT(Table(revenue.by_period, figures), ElementsAre("午餐段 90 90 0 6 0", "夜宵 110 110 0 16 0",
                                                               "早餐段 0 0 0 0 22", "晚餐段 38 0 38 0 0"));
    // The two tills share the day's 148.
    EXPECT_THAT(Table(Revenue::Load(dm, March(17, 17)).by_day_and_till, "port zsr"),
                ElementsAre("二楼 110", "系统默认端 38"));
}

TEST_P(Queries, BusinessStatisticsCountAMergedBillsMoneyOnce) {
    const QString figures =
        "riqi danshu renshu xfje zhequje yingshouje molingje ssje xianjin miandan canquan yinhangka";
    // The first day adds up: 234 less 12 is 222, less 22 is 200, which is 90 + 50 + 60 by means of
    // payment. Counting the merged bill's 126 for each of its tables would break this.
    EXPECT_THAT(Table(QueryBusinessStatistics(dm, all, StatisticsPeriod::Day), figures),
                ElementsAre("2026-03-16 3 5 234 12 222 22 200 90 0 50 60",
                            "2026-03-17 3 7 50 0 38 0 50 0 0 0 0", "2026-03-18 3 9 22 0 22 0 0 0 22 0 0"));
    EXPECT_THAT(Table(QueryBusinessStatistics(dm, March(17, 17), StatisticsPeriod::Day), "danshu xfje"),
                ElementsAre("3 50"));
    // Under the voucher's name only the merged bill is left: it counts as 2 bills with 7 guests,
    // but its 126 appears once.
    EXPECT_THAT(Table(QueryBusinessStatistics(dm, all, StatisticsPeriod::Month, "团购券"), figures),
                ElementsAre("2026-03 2 7 126 0 126 16 110 0 0 50 60"));
}

// Both ends of the day belong to it: one guest at midnight and two in the last second make 3. A
// day without bills gives no row at all, not a row of zeros.
TEST_P(Queries, ADayHasItsFirstAndItsLastSecond) {
    SetNow("2026-03-20 00:00:00");
    Seat(table1, 1);
    SetNow("2026-03-20 23:59:59");
    Seat(table3, 2);
    EXPECT_THAT(Table(QueryBusinessStatistics(dm, March(20, 20), StatisticsPeriod::Day), "renshu"),
                ElementsAre("3"));
    EXPECT_THAT(QueryBusinessStatistics(dm, March(19, 19), StatisticsPeriod::Day), IsEmpty());
}

TEST_P(Queries, OverallStatisticsIncludeMergedTakings) {
    const OverallStatistics statistics = OverallStatistics::Load(dm, TimeSpan::Of(all));
    // The guests of the three days, 5 + 7 + 9.
    EXPECT_EQ(statistics.arrived, 21);
    EXPECT_EQ(statistics.present, 6);
    // The totals of all bills are repeated on every category row, so they must not be summed over
    // the rows: 306 less 56 is 250.
    EXPECT_THAT(Table(statistics.qrytotal, "zds xfje yhje ssje"), testing::Each("9 306 56 250"));
    // The table fee has no category name, hence the line that starts with a blank. 拍黄瓜 below shows
    // 24 and 12 apart, while its category holds both as 36.
    EXPECT_THAT(Table(statistics.qrytotal, "spfl_mingcheng Fzjine"),
                ElementsAre(" 20", "01-热菜 240", "02-凉菜 36", "03-酒水 30"));
    EXPECT_THAT(Table(statistics.qrydetail, "sp_mingcheng Fdanjia Fshuliang Fzhjine yhjine"),
                ElementsAre("台位费 20 1 20 0", "宫保鸡丁 38 4 152 0", "清蒸鲈鱼 88 1 88 0",
                            "拍黄瓜 12 3 24 12", "啤酒 10 3 30 0"));
    // A span may start and end at the same instant, and still includes it.
    EXPECT_EQ(OverallStatistics::Load(dm, {now, now}).arrived, 5);
}

TEST_P(Queries, MarginsSubtractEachDiscountOnce) {
    const auto lines = [&](const DayRange& days, MarginKind kind) {
        return Table(QueryMarginLines(dm, TimeSpan::Of(days), kind), "zy_mingcheng sp_mingcheng spml");
    };
    // Each discount is one negative line for the whole bill, however many tables were merged. A
    // free bill takes off its full 22 in the same way.
    EXPECT_THAT(lines(all, MarginKind::Discounts),
                ElementsAre("001 账单优惠 -6", "002,003 账单优惠 -16", "001,003 免费结账 -22"));
    EXPECT_THAT(lines(all, MarginKind::Tables), ElementsAre("101 台位费 20"));
    EXPECT_THAT(lines(March(16, 16), MarginKind::All),
                ElementsAre("001 宫保鸡丁 38", "外卖 啤酒 12", "002 清蒸鲈鱼 44", "001 账单优惠 -6"));
    EXPECT_THAT(Table(QueryMarginByDay(dm, all, MarginKind::All), "rq spml"),
                ElementsAre("2026-03-16 63", "2026-03-17 28", "2026-03-18 10"));
    // Dishes alone earn 12 on this day. With the table fee of 20 and the free bill's 22 taken off,
    // that gives the 10 above.
    EXPECT_THAT(Table(QueryMarginByDay(dm, March(18, 18), MarginKind::Dishes), "spml"), ElementsAre("12"));
}

TEST_P(Queries, MarginLinesNameTheCategoryAndTheWarehouse) {
    const auto names = [&](MarginKind kind) {
        return Table(QueryMarginLines(dm, TimeSpan::Of(March(16, 16)), kind), "sp_mingcheng spflmc ckmc");
    };
    EXPECT_THAT(names(MarginKind::Dishes),
                ElementsAre("宫保鸡丁 01-热菜 主仓库", "啤酒 03-酒水 主仓库", "清蒸鲈鱼 01-热菜 主仓库"));
    // The room's fee is no dish and leaves no warehouse.
    EXPECT_THAT(
        Table(QueryMarginLines(dm, TimeSpan::Of(all), MarginKind::Tables), "sp_mingcheng spflmc ckmc"),
        ElementsAre("台位费 - -"));
}

TEST_P(Queries, NothingIsTakenOffAReversedBillUntilItIsPaidAgain) {
    SetNow("2026-03-20 12:00:00");
    const DayRange day = March(20, 20);
    const auto deductions = [&] {
        return Table(QueryMarginLines(dm, TimeSpan::Of(day), MarginKind::Discounts), "zy_mingcheng spml");
    };
    // A single bill and a merged one go through the same steps, because a reversal has to undo the
    // deductions of both.
    const int single = Seat(AddTable("004", "加桌", hall));
    const int merged = Seat(table1);
    MergeBills(dm, {{merged}, {Seat(table3)}});
    for (const int bill : {single, merged}) {
        Order(bill, chicken);
        PayBill(dm, bill, {.mode = CheckoutMode::Free, .discount = 8});
    }
    // Of the 38 for the dish, 8 is the discount and the remaining 30 is given free, so each bill
    // has two deductions.
    EXPECT_THAT(deductions(), ElementsAre("004 -8", "001,003 -8", "004 -30", "001,003 -30"));

    for (const int bill : {single, merged}) ReverseCheckoutOf(dm, bill);
    // The reversal removes the deductions and the revenue, while the dishes stay sold: two at a
    // margin of 19 make the 38.
    EXPECT_THAT(deductions(), IsEmpty());
    EXPECT_THAT(Table(QueryMarginByDay(dm, day, MarginKind::All), "spml"), ElementsAre("38"));
    EXPECT_THAT(Revenue::Load(dm, day).by_day, IsEmpty());

    PayBill(dm, single, {.discount = 3});
    PayBill(dm, merged, {.discount = 5});
    // Only the new discounts count, with nothing left of the 8 and the 30. Revenue is 2 * 38 - 8 =
    // 68.
    EXPECT_THAT(deductions(), ElementsAre("004 -3", "001,003 -5"));
    EXPECT_THAT(Table(Revenue::Load(dm, day).by_day, "zsr yh md"), ElementsAre("68 8 0"));
}

TEST_P(Queries, ADebtPaidLaterStaysOnTheDayOfItsMeal) {
    // The bill on account is the 38 that stood in wsr on 17 March. Paid now with 8 off, it brings
    // 30 in cash to that day, not to today: ysr goes from 110 to 140 and yh from 16 to 24.
    PayBill(dm, db.Scalar("select id from xs where djzt = ?", {BillState::OnAccount}).Int(), {.discount = 8});
    const DayRange day = March(17, 17);
    EXPECT_THAT(Table(Revenue::Load(dm, day).by_day, "zsr ysr wsr yh"), ElementsAre("140 140 0 24"));
    EXPECT_THAT(Table(QueryBusinessStatistics(dm, day, StatisticsPeriod::Day), "molingje xianjin"),
                ElementsAre("8 30"));
}

TEST_P(Queries, DishSalesAndGoodsFlow) {
    EXPECT_THAT(Table(DishSales::Load(dm, all).by_dish, "mingcheng xscshuliang xscjine spml"),
                ElementsAre("宫保鸡丁 4 152 76", "清蒸鲈鱼 1 88 44", "拍黄瓜 2 24 12", "啤酒 3 30 18"));
    // Limited to one category. A dish sold at two tills has a row for each, and 38 + 114 are the
    // 152 above.
    EXPECT_THAT(Table(DishSales::Load(dm, all, {hot}).by_dish_and_till, "port xscjine"),
                ElementsAre("二楼 38", "系统默认端 114", "二楼 88"));

    db.Insert("jhc", {{"sp_id", beer}, {"shuliang", 10}, {"jine", 50}, {"riqi", now}});
    const QString figures = "mingcheng xssl xsje jhsl jhje kcsl";
    // Quantities differ from the dish sales above, 5 against 4 and 3 against 2, though the money
    // is the same; the two reports are not interchangeable.
    EXPECT_THAT(Table(QueryGoodsFlow(dm, all), figures),
                ElementsAre("台位费 1 20 - - -", "宫保鸡丁 5 152 - - -", "清蒸鲈鱼 1 88 - - -",
                            "拍黄瓜 3 24 - - -", "啤酒 3 30 10 50 13"));
    // The stock in kcsl is the present one whatever days are asked for, so the beer is listed even
    // without movement.
    EXPECT_THAT(Table(QueryGoodsFlow(dm, March(1, 2)), figures), ElementsAre("啤酒 - - - - 13"));
}

TEST_P(Queries, GivenReturnedAndCookedToOrder) {
    KitchenQueue nothing_waiting(dm);
    // The same dish at another price: the summary must join both returns in one line, 38 + 30 =
    // 68.
    const Row cheaper =
        OrderDish(dm, kitchen, {.xs_id = Seat(table1), .sp_id = chicken, .danjia = 30, .ck_id = warehouse});
    ReturnDish(dm, nothing_waiting, cheaper.Id(), 1, "");
    EXPECT_THAT(Table(SummarizeMarkedLines(QueryMarkedLines(dm, all, line_mark::kReturned)),
                      "spmc mfshuliang mfxfjine"),
                ElementsAre("宫保鸡丁 2 68"));
    EXPECT_THAT(Table(QueryMarkedLines(dm, all, line_mark::kGiven), "sp_mingcheng mingcheng qtbz"),
                ElementsAre("拍黄瓜 小王 熟客"));
    EXPECT_THAT(Table(QueryNamedCookLines(dm, all), "sp_mingcheng csname"), ElementsAre("清蒸鲈鱼 李师傅"));
}

TEST_P(Queries, GuestsOfAMergedBillLeaveWithIt) {
    // Keeps the rows in which somebody came or left. The report by day has no ldrs, so that field
    // is read as optional.
    const auto busy = [](Rows rows) {
        rows.removeIf([](const Row& row) { return !row.Flag("jdrs") && !row.Optional("ldrs").Flag(); });
        return rows;
    };
    // Every hour has a row, even without guests; likewise every day of the month, 29 in the leap
    // February of 2028.
    EXPECT_EQ(QueryGuestsByHour(dm, {2026, 3, 1}).size(), 24);
    EXPECT_THAT(Table(busy(QueryGuestsByHour(dm, {2026, 3, 16})), "sj jdrs ldrs"),
                ElementsAre("12 2 0", "13 0 2", "23 3 0"));
    // The merged bill's guests came at 23 and at 0 o'clock, 3 and 4, and all 7 leave at 1 when it
    // is paid.
    EXPECT_THAT(Table(busy(QueryGuestsByHour(dm, {2026, 3, 17})), "sj jdrs ldrs"),
                ElementsAre("0 4 0", "1 0 7", "18 2 0", "19 1 2"));
    EXPECT_THAT(Table(busy(QueryGuestsByDay(dm, all.from)), "sj jdrs"), ElementsAre("16 5", "17 7", "18 9"));
    EXPECT_EQ(QueryGuestsByDay(dm, {2028, 2, 1}).size(), 29);
}

TEST_P(Queries, TableUseGoesByTheOpeningDay) {
    // The bill is opened in the last second of March and paid in April. It must count on the 31st
    // and leave the first of April at 0.
    SetNow("2026-03-31 23:59:59");
    const int bill = Seat(table1);
    Order(bill, beer);
    SetNow("2026-04-01 00:30:00");
    PayBill(dm, bill);
    EXPECT_THAT(Table(QueryTableUse(dm, all.from), "zbh sixteen seventeen eighteen thirtyOne"),
                ElementsAre("外卖台位 1 - - -", "001 1 1 1 1", "002 1 - - -", "003 - 1 1 -", "101 - - - -"));
    EXPECT_EQ(Sum(QueryTableUse(dm, now.date()), "one"), 0);
}

TEST_P(Queries, CancelledReservationsAndEmptyStatesAreFree) {
    const auto reserve = [&](int table, int days_ahead, ReservationState state) {
        db.Insert("khydtw", {{"zy_id", table}, {"ydriqi", now.addDays(days_ahead)}, {"ydzt_id", state}});
    };
    reserve(table1, 0, ReservationState::Arrived);
    reserve(table1, 0, ReservationState::Pending);
    reserve(table2, 0, ReservationState::Ended);
    reserve(room, 29, ReservationState::Pending);
    // Column one is the starting day itself, so 29 days ahead falls in column thirty. Arrived and
    // pending reservations both count, which gives table 001 its 2; the ended one does not.
    EXPECT_THAT(Table(QueryComingReservations(dm, now.date()), "zbh one thirty"),
                ElementsAre("001 2 -", "002 - -", "003 - -", "101 - 1"));

    // A table with an empty state counts as free, so the four tables still add up.
    db.Update("zy", table1, {{"zhuangtai", ""}});
    EXPECT_THAT(Table(QueryTableStates(dm), "zt total"), ElementsAre("开单 2", "空闲 2"));
}

}  // namespace
}  // namespace mensaro
