/*
 * Puts reservations through their life on both engines without any window: saving, editing,
 * expiry, arrival and the serving of their dishes. The fixture builds a reservation from rows.
 * SaveReservation checks and stores it and gives the id that the later calls need. ArrivalTables
 * turns that id into a seating, SeatReservation opens the tables from it, and ServeReservedDishes
 * writes the dishes to their bills. Refusals are followed by counts that show nothing was half
 * done.
 */
#include "support/paying.h"
#include "support/restaurant.h"
#include "tableservice/bills/table_changes.h"
#include "tableservice/reservations/arrival.h"
#include "tableservice/reservations/reservation.h"
#include "tableservice/reservations/reserved_dishes.h"

namespace mensaro {
namespace {

class Reservations : public ShopTest, public Restaurant {
protected:
    // Bases are constructed in the order of the class head, so ShopTest has to stay first for dm
    // to exist when Restaurant receives it.
    Reservations() : Restaurant(dm) {}

    // The code is read from the database, so the id must be a table that exists. Each row starts
    // with 4 guests, and the totals below build on that.
    Row Table(int id, double deposit = 0) {
        return {{"zy_id", id},
                {"zy_mingcheng", GetTable(dm, id).zbianhao},
                {"zyfl_id", hall},
                {"rs", 4},
                {"ydjine", deposit}};
    }
    // Table 0 means that each reserved table gets the quantity: 7 beers for two tables are served
    // as 7 and 7.
    Row Dish(int id, double price, double quantity, int table = 0) {
        return {{"sp_id", id},    {"sp_sfdb", id == set_meal}, {"danjia", price}, {"shuliang", quantity},
                {"zy_id", table}, {"zy_mingcheng", ""}};
    }
    // From 18:00 to 19:00.
    Reservation Dinner(const Rows& tables, const Rows& dishes = {}) {
        // The evening is on the test's own date, so now must lie well before 18:00 or the
        // ten-minute rule would refuse it.
        const QDateTime six(now.date(), QTime(18, 0));
        return {0,
                {{"xingming", "赵先生"}, {"shouji", "13900001111"}, {"beizhu", "生日"}},
                {six, six.addSecs(3600)},
                tables,
                dishes};
    }
    Rows DishesAt(int reservation, int table) {
        return LoadReservedDishes(dm, reservation, {{{"zy_id", table}, {"zbianhao", ""}}}, warehouse);
    }
};
ON_BOTH_ENGINES(Reservations);

TEST_P(Reservations, AreCheckedBeforeTheyAreSaved) {
    // Each case breaks one rule, the times by as little as possible: 1799 s is one second short of
    // 30 minutes, 599 s one short of 10 minutes. An end before the start falls under the same rule
    // as a short span.
    const std::pair<std::function<void(Reservation&)>, const char*> cases[] = {
        {[](Reservation& r) { r.tables.clear(); }, "请添加台位信息"},
        {[](Reservation& r) { r.span.qxriqi = r.span.ydriqi.addSecs(1799); }, "至少要相隔 30 分钟"},
        {[](Reservation& r) { r.span.qxriqi = r.span.ydriqi.addSecs(-3600); }, "至少要相隔 30 分钟"},
        {[&](Reservation& r) { r.span.ydriqi = now.addSecs(599); }, "预订时间必须大于当前时间10分钟"},
        {[](Reservation& r) { r.customer.Set("xingming", ""); }, "客户姓名 必须填写"},
        {[](Reservation& r) { r.customer.Set("shouji", ""); }, "客户手机 必须填写"}};
    for (const auto& [spoil, refusal] : cases) {
        // Built anew for each case, so that one spoiled field cannot cause the next refusal.
        Reservation reservation = Dinner({Table(table1)});
        spoil(reservation);
        EXPECT_REFUSED(SaveReservation(dm, reservation), refusal);
    }

    dm.ini.Write("SMSInfo", {{"yd", true}, {"ydinfo", "[会员姓名]#[预订时间]#[预订台位数量]#[台位]"}});
    SaveReservation(dm, Dinner({Table(table1), Table(room)}));
    EXPECT_EQ(Last("sendSMS").Text("info"), "赵先生#2026-03-18 18:00:00#2#001,101");

    Reservation later = Dinner({Table(table2), Table(room)});
    // Starts at 19:00 sharp, when the first dinner ends, and shares only the room with it.
    // Touching spans count as a clash; one second later they don't.
    later.span = {later.span.qxriqi, later.span.qxriqi.addSecs(3600)};
    EXPECT_REFUSED(SaveReservation(AddTill().dm, later), "该台位已经被占用，不能添加");
    later.span.ydriqi = later.span.ydriqi.addSecs(1);
    SaveReservation(dm, later);
    // Two tables for each of the two saved reservations; the refused save left no rows.
    EXPECT_EQ(Count("khydtw"), 4);
}

// 12.34 x 12.34 is 152.2756 and 0.35 x 3 is 1.0499999999999998 in binary: both are stored as cents.
TEST_P(Reservations, AReservedDishsAmountIsStoredInCents) {
    SaveReservation(dm, Dinner({Table(table1)}, {Dish(fish, 12.34, 12.34), Dish(beer, 0.35, 3)}));
    const Rows dishes = All("khydsp");
    ASSERT_EQ(dishes.size(), 2);
    // The comparison of doubles is exact, so an amount that was stored unrounded would fail here.
    EXPECT_EQ(dishes[0].Number("jine"), 152.28);
    EXPECT_EQ(dishes[1].Number("jine"), 1.05);
}

TEST_P(Reservations, EditingKeepsTheHandoverMarkAndNeverRevivesOne) {
    // Loaded back after saving, because the object that Dinner builds has id 0 and would be saved
    // as a new reservation.
    Reservation edited =
        LoadReservation(dm, SaveReservation(dm, Dinner({Table(table1, 100)}, {Dish(set_meal, 60, 1)})));
    db.ExecSql("update khydtw set isUpload = 9");
    edited.tables << Table(table2, 50);
    SaveReservation(dm, edited);
    EXPECT_EQ(Ints(All("khydtw"), "isUpload"), QList({9, 0}));
    // The set meal's three parts are still three after the second save, not six.
    EXPECT_EQ(Count("khydsp_dbmx"), 3);

    SeatReservation(dm, edited.id, {}, warehouse);
    EXPECT_EQ(Ints(All("xs"), "yufjine"), QList({100, 50}));
    // Only the deposit whose row carried the mark counts as handed over already: 100 of the first
    // table, nothing of the 50 added later.
    EXPECT_EQ(Ints(All("xs"), "yufjine_counted"), QList({100, 0}));
    EXPECT_REFUSED(SaveReservation(dm, edited), "只有有效的预订可以修改");
    CancelReservation(dm, edited.id);
    EXPECT_EQ(Last("khyd").Text("ydzt"), "预订抵达");
    EXPECT_REFUSED(SeatReservation(dm, edited.id, {}, warehouse), "该预订已经失效");
}

TEST_P(Reservations, ADepositThatMovesOrIsPaidLaterIsHandedOverOnce) {
    // The tables are replaced by fresh rows without any row id. The 100 that moves to another
    // table must still be known as handed over, and the 30 paid later on a table already saved
    // must still be counted, once.
    Reservation edited =
        LoadReservation(dm, SaveReservation(dm, Dinner({Table(table1, 100), Table(table2)})));
    EXPECT_EQ(HandOverShift(dm).Number("zje"), 100);
    edited.tables = {Table(table3, 100), Table(table2)};
    SaveReservation(dm, edited);
    EXPECT_EQ(HandOverShift(dm).Number("zje"), 0);
    edited.tables = {Table(table3, 100), Table(table2, 30)};
    SaveReservation(dm, edited);
    EXPECT_EQ(HandOverShift(dm).Number("zje"), 30);
}

TEST_P(Reservations, ExpireByTheServersClock) {
    // Expiry goes by the server, so the times are taken from it and not from the test's now. Ten
    // minutes ahead leaves a slow run enough room.
    const QDateTime server = ServerNow(dm);
    for (const int seconds : {-5, 600}) {
        const int id = db.Insert("khyd", {{"qxriqi", server.addSecs(seconds)}, {"ydzt", "预订中"}});
        db.Insert("khydtw", {{"khyd_id", id}, {"qxriqi", server.addSecs(seconds)}});
    }
    ExpireReservations(dm);
    EXPECT_EQ(Texts(All("khyd"), "ydzt"), QStringList({"预订超时", "预订中"}));
    EXPECT_EQ(Ints(All("khydtw"), "ydzt_id"), QList({2, 0}));
}

TEST_P(Reservations, ArrivalOpensAllTablesOrNone) {
    const int id =
        SaveReservation(dm, Dinner({Table(table1, 100), Table(room, 50)}, {Dish(fish, 80, 1, room)}));
    Rows seating = ArrivalTables(dm, id);
    seating[1].Set("rs", 7).Set("yg_id", waiter);
    Seat(room);
    EXPECT_REFUSED(SeatReservation(dm, id, seating, warehouse), "101不为空闲，不能开单");
    CancelOpening(dm, GetTable(dm, room));
    // The fault strikes after the checks have passed, so the zero counts show that the bills were
    // rolled back together with the reservation's state.
    till.FailAt("update khydtw");
    EXPECT_REFUSED(SeatReservation(dm, id, seating, warehouse), "数据库错误");
    EXPECT_EQ(Count("xs") + Count("khyd", "ydzt_id <> 0"), 0);

    SeatReservation(dm, id, seating, warehouse);
    // 4 guests at the first table and the 7 entered on arrival for the room make 11. The
    // reservation's own row keeps its 4.
    EXPECT_THAT(
        Last("union"),
        HasFields(Row{{"xs_count", 2}, {"rs", 11}, {"zy_mingcheng", "001,101"}, {"hy_mingcheng", "赵先生"}}));
    EXPECT_THAT(Last("xs"), HasFields(Row{{"rs", 7}, {"yg_id", waiter}, {"yufjine", 50}, {"bz", "生日"}}));
    EXPECT_THAT(db.Get("zy", room), HasFields(Row{{"tsdc", id}, {"kssj", now}, {"yg_id", {}}}));
    // Only the table with reserved dishes of its own carries the reservation's id; this one has
    // nothing to serve.
    EXPECT_EQ(GetTable(dm, table1).tsdc, 0);
    EXPECT_EQ(Last("khydtw").Int("rs"), 4);
}

TEST_P(Reservations, DishesAreCheckedTogetherAndServedOnceWhereverThePartyMoves) {
    LimitToday(beer, 1);  // counted in stock, so the limit means nothing
    const int id = SaveReservation(
        dm, Dinner({Table(table1), Table(table2)},
                   {Dish(beer, 8.5, 7), Dish(set_meal, 55, 2, table2), Dish(fish, 80, 1, table2)}));
    Rows seating = ArrivalTables(dm, id);
    seating[1].Set("yg_id", waiter);
    SeatReservation(dm, id, seating, warehouse);

    // 7 + 7 + 2 × 2 bottles against 16.
    const Rows all = LoadReservedDishes(dm, id, seating, warehouse);
    EXPECT_EQ(Ints(all, "sp_id"), QList({beer, beer, set_meal, fish}));
    // The set meal is short as well, because its beers come from the same stock.
    EXPECT_EQ(ShortItemIds(dm, all, warehouse), QSet({beer, set_meal}));
    EXPECT_REFUSED(ServeReservedDishes(dm, id, all, warehouse), "库存中没有那么多商品\n添加失败");
    EXPECT_EQ(Count("xsc"), 0);

    // The dishes were reserved for the second table, yet after the move they are found under the
    // third.
    ChangeTable(dm, GetTable(dm, table2), table3);
    db.Update("spfl", hot, {{"dyj2", "前台"}, {"zk", 0.5}});
    const Rows lines = DishesAt(id, table3);
    const KitchenRows rows = ServeReservedDishes(dm, id, lines, warehouse);
    // 7 × 8.5, 2 × 55 and 80: reserved prices hold, whatever discount the category has been given
    // since.
    EXPECT_EQ(Sum(All("xsc"), "jine"), 59.5 + 110 + 80);
    EXPECT_THAT(
        Last("xsc"),
        HasFields(
            Row{{"zy_mingcheng", "003"}, {"union_id", 3}, {"ticheng", 8}, {"IsJiFen", 1}, {"IsFanQuan", 1}}));
    // 16 less the 7 beers and the 2 in each of the two set meals.
    EXPECT_EQ(StockOf(beer), 5);
    EXPECT_EQ(rows.last().dyj2 + rows.last().zy_mingcheng, "前台门口");
    // The served table has lost its mark; the first table still waits for its 7 beers.
    EXPECT_EQ(Count("zy", "tsdc <> 0"), 1);
    EXPECT_REFUSED(ServeReservedDishes(AddTill().dm, id, lines, warehouse), "添加失败");
}

}  // namespace
}  // namespace mensaro
