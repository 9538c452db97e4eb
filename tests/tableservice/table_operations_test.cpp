/*
 * Checks the operations on open tables without windows: opening a party, merging, splitting,
 * moving, leaving, cancelling and changing guests. A merged bill is recorded in several places,
 * the header in union, union_id in xs and xsc, and hbzdh at the table, and the tests watch that
 * these agree after each step. Many of them act on a table or bill read earlier, while a second
 * till or a direct update has changed the database, because an operation must go by what is stored
 * now.
 */
#include "support/paying.h"
#include "support/restaurant.h"
#include "tableservice/bills/merged_bills.h"
#include "tableservice/bills/party.h"
#include "tableservice/bills/table_changes.h"

namespace mensaro {
namespace {

class TableOperations : public ShopTest, public Restaurant {
protected:
    TableOperations() : Restaurant(dm) {}

    // Reads the table afresh at each call. Tests that need an outdated view keep the result in a
    // variable instead.
    TZYClass At(int table) { return GetTable(dm, table); }
    int Merge(const QList<int>& bills) {
        QList<WholeBill> whole;
        // A bill that is already merged stands for its whole group, so merging one member with a
        // new bill brings the others along.
        for (const int bill : bills) whole << WholeBill::Containing(dm, bill);
        return MergeBills(dm, whole);
    }
    // Merges the three tables of the hall, with 2, 3 and 4 guests and a dish each.
    QList<int> SeatThree() {
        const QList<int> bills = {Seat(table1, 2), Seat(table2, 3), Seat(table3, 4)};
        for (const int bill : bills) Order(bill, chicken);
        Merge(bills);
        return bills;
    }
    void ExpectHeader(int count, int guests, const QString& codes) {
        // Looks at the newest header only, and expects it to be still open.
        EXPECT_THAT(
            Last("union"),
            HasFields(Row{{"xs_count", count}, {"rs", guests}, {"zy_mingcheng", codes}, {"djzt", 0}}));
    }
};
ON_BOTH_ENGINES(TableOperations);

TEST_P(TableOperations, APartyOpensAllItsTablesOrNone) {
    const QList<NewBill> party = {
        {.zy_id = room, .rs = 4, .bz = "寿宴"}, {.zy_id = table1, .rs = 2}, {.zy_id = table2, .rs = 0}};
    db.Update("zy", table2, {{"zhuangtai", "停用"}});
    EXPECT_REFUSED(OpenSeveralTables(dm, party, warehouse), "当单台位中有不为空闲的台位，开单失败");
    // A table being cleaned, unlike one out of service, does not stop the party, so the next
    // attempt gets as far as the database.
    db.Update("zy", table2, {{"zhuangtai", "清理"}});
    // The space after xs keeps the pattern from fitting an insert into xsc.
    till.FailAt("insert into xs ", 2);
    EXPECT_REFUSED(OpenSeveralTables(dm, party, warehouse), "数据库错误");
    EXPECT_EQ(Count("xs") + Count("union") + Count("zy", "zdh <> 0"), 0);

    // Three beers a guest: the room gets 12 of the 16, and the next table none of its 6.
    dm.Settings1.ZengJiaMianFeiShangPin = true;
    db.Insert("mfzs", {{"sp_id", beer}, {"shuliang", 3}, {"leixing", "按人数"}});
    const SeatedParty seated = OpenSeveralTables(dm, party, warehouse);
    ExpectHeader(3, 6, "101,001,002");
    EXPECT_EQ(Last("union").Text("bz"), "寿宴");
    // The subquery must give a single id, so this also relies on there being one header for the
    // three tables.
    EXPECT_EQ(Count("zy", "hbzdh = (select id from \"union\")"), 3);
    // The second table needs 6 beers and 4 are left: it gets none instead of a part, with a
    // warning, and its opening stands. The third has no guests, is owed nothing and causes no
    // second warning.
    EXPECT_THAT(seated.warnings, testing::ElementsAre(Has("添加免费赠送商品失败")));
    EXPECT_EQ(seated.kitchen_rows.first().shuliang, 12);
    EXPECT_EQ(StockOf(beer), 4);

    // A party of one table is an ordinary bill without a header.
    OpenSeveralTables(dm, {{.zy_id = table3, .rs = 0}}, warehouse);
    EXPECT_EQ(At(table3).hbzdh, 0);
    EXPECT_EQ(Count("union"), 1);
}

TEST_P(TableOperations, MergingAndSplittingKeepHeaderLinesAndTablesInStep) {
    const QList<int> bills = SeatThree();
    const int fourth = Seat(room, 6);
    const int header = Merge({fourth, bills[0]});
    ExpectHeader(4, 15, "101,001,002,003");
    // Three dishes and the room's fee, which has to join the merged bill too.
    EXPECT_EQ(Count("xsc", "union_id = 3"), 4);

    SplitBill(dm, header, {bills[1]});
    // 15 guests less the 3 of the second table. The codes are no longer in the order of merging,
    // which had put 101 first.
    ExpectHeader(3, 12, "001,003,101");
    EXPECT_EQ(At(table2).hbzdh, 0);
    EXPECT_REFUSED(SplitBill(dm, header, {bills[1]}), "拆分的账单已经结账。");
    // Taking two of the last three leaves one bill, so the header goes and every reference to it
    // has to be cleared, also on the bill that was not named.
    SplitBill(dm, header, {bills[0], fourth});
    EXPECT_EQ(Count("union") + Count("xs", "union_id <> 0") + Count("xsc", "union_id <> 0") +
                  Count("zy", "hbzdh <> 0"),
              0);
}

TEST_P(TableOperations, MergingRefusesWhatAnotherTillHasChanged) {
    const int first = Seat(table1);
    const int second = Seat(table2);
    // Each pair is a bill and its header, 0 for none. It keeps saying so after the other till has
    // merged the two, which is what the later refusal rests on.
    const QList<WholeBill> pair = {{first, 0}, {second, 0}};
    db.Update("xs", second, {{"djzt", BillState::Settled}});
    EXPECT_REFUSED(MergeBills(dm, pair), "合并的单子已经有结过账的");
    db.Update("xs", second, {{"djzt", BillState::Open}, {"gscc_id", -7}});
    EXPECT_REFUSED(MergeBills(dm, pair), "反结账");
    db.Update("xs", second, {{"gscc_id", 0}});

    const int header = MergeBills(AddTill().dm, pair);
    EXPECT_REFUSED(MergeBills(dm, pair), "已经被合并");
    db.Update("union", header, {{"gscc_id", 7}});
    EXPECT_REFUSED(SplitBill(dm, header, {first}), "反结账");
    // gscc_id is still 7 here, so the messages below also show that a settled header is reported
    // before a reversed one.
    db.Update("union", header, {{"djzt", BillState::Settled}});
    EXPECT_REFUSED(MergeBills(dm, {{0, header}, {Seat(table3), 0}}), "联合结账单据已经结账");
    EXPECT_REFUSED(SplitBill(dm, header, {first}), "拆分的主账单已经结账。");
}

TEST_P(TableOperations, ADepartedBillAlwaysKeepsATableToBeSettledFrom) {
    const QList<int> bills = SeatThree();
    LeaveTable(dm, At(table1), "主窗口");
    // Leaving frees the table but not the bill: it stays unpaid in the merged bill, with the time
    // of leaving.
    EXPECT_THAT(db.Get("xs", bills[0]), HasFields(Row{{"djzt", 0}, {"jssj", now}, {"union_id", 3}}));
    EXPECT_THAT(Last("SysLog"),
                HasFields(Row{{"UserName", "admin"}, {"ActionName", "客人离店"}, {"Memo", "001"}}));

    // New guests at that table have a merged bill of their own, which the split must not touch.
    const int newcomers = Merge({Seat(table1), Seat(room)});
    EXPECT_REFUSED(SplitBill(dm, 3, {bills[0]}), "已经离店");
    // This would leave only the departed bill under the header, and no table to settle it from.
    EXPECT_REFUSED(SplitBill(dm, 3, {bills[1], bills[2]}), "已经离店");
    SplitBill(dm, 3, {bills[1]});
    // Splitting clears hbzdh at tables. The first table now belongs to the newcomers, so it must
    // not be found through the departed bill that once sat there.
    EXPECT_EQ(At(table1).hbzdh, newcomers);
    EXPECT_REFUSED(LeaveTable(dm, At(table3), ""), "最后一个台位");
}

TEST_P(TableOperations, AReversalSeatsOnlyTheLastPartyOfATable) {
    const QList<int> bills = SeatThree();
    LeaveTable(dm, At(table2), "");
    // Two bills of one group have now sat at the second table, one departed and one moved in.
    ChangeTable(dm, At(table1), table2);
    PayBill(dm, bills[0]);
    ReverseCheckoutOf(dm, bills[0]);
    // The reversal has to seat the bill that was there last. Seating the departed one as well
    // would overwrite it.
    EXPECT_EQ(At(table2).zdh, bills[0]);
    LeaveTable(dm, At(table3), "");
    EXPECT_REFUSED(LeaveTable(dm, At(table2), ""), "这是账单的最后一个台位");
}

TEST_P(TableOperations, OnlyAnOpeningWithoutDishesOrDepositCanBeCancelled) {
    const QList<int> bills = {Seat(table1, 2), Seat(table2, 3), Seat(room, 4)};
    Merge(bills);
    const TZYClass seen = At(table1);
    Order(bills[0], beer);  // after the map was loaded
    // The map's copy shows a table without dishes; the refusal has to come from the stored lines.
    EXPECT_REFUSED(CancelOpening(dm, seen), "该台位已经有消费项目");
    db.Update("xs", bills[1], {{"yufjine", 50}});
    EXPECT_REFUSED(CancelOpening(dm, At(table2)), "该单据已经有预定金额");
    db.Update("xs", bills[1], {{"yufjine", 0}});

    const TZYClass cancelled = At(room);
    CancelOpening(dm, cancelled);
    // 9 guests less the room's 4. Its fee line goes as well, so the beer is the only line left.
    ExpectHeader(2, 5, "001,002");
    EXPECT_EQ(Count("xsc"), 1);
    Seat(room);
    // The room is occupied again, but by another bill than the one in this copy. Going by the
    // table alone would cancel the new guests.
    EXPECT_REFUSED(CancelOpening(dm, cancelled), "请选择已经开单的台位");

    // With the first bill marked as departed, the second table is the last one of the group.
    // Unsetting the time makes the same cancellation possible.
    db.Update("xs", bills[0], {{"jssj", now}});
    EXPECT_REFUSED(CancelOpening(dm, At(table2)), "合并账单的最后一个台位不能取消开单");
    db.Update("xs", bills[0], {{"jssj", UnsetTime()}});
    CancelOpening(dm, At(table2));
    EXPECT_EQ(Count("union") + Count("xsc", "union_id <> 0") + At(table1).hbzdh, 0);
    EXPECT_TRUE(At(table2).IsFree());
}

TEST_P(TableOperations, CancellingAReversedBillGivesTheMemberEverythingBack) {
    const int member = db.Insert("hy", {{"ye", 85}, {"DianZiQuan", 0}, {"jifen", 20}, {"totalScore", 20}});
    const int record = db.Insert("gscc", {{"hy_id", member}, {"chuzhika", 15}, {"DianZiQuan", 5}});
    // The negative id ties the bill to the payment that was reversed but not yet returned.
    db.Update("xs", Seat(room), {{"gscc_id", -record}, {"jifen", 20}});
    CancelOpening(dm, At(room));
    // 85 + 15 from the card, 0 + 5 in coupons, and the 20 points are taken back from both counts.
    EXPECT_THAT(Last("hy"), HasFields(Row{{"ye", 100}, {"DianZiQuan", 5}, {"jifen", 0}, {"totalScore", 0}}));
    EXPECT_EQ(Count("gscc") + Count("xs") + Count("xsc"), 0);
}

TEST_P(TableOperations, ABillMovesWithItsLinesAndPaysTheNewTablesFee) {
    // This code begins with 001. Replacing that text inside "0012,001" without regard to whole
    // codes would give "1012,101".
    const int similar = AddTable("0012", "加座", hall);
    const int bill = Seat(table1, 3);
    Order(bill, chicken);
    Merge({Seat(similar), bill});
    EXPECT_REFUSED(ChangeTable(dm, At(table1), similar), "更换到的台位 已经开单");

    const QDateTime seated = now;
    SetNow("2026-03-18 13:00:00");
    ChangeTable(dm, At(table1), room);
    // The time of seating moves along unchanged, whereas the new fee is dated at the move.
    EXPECT_THAT(
        db.Get("zy", room),
        HasFields(Row{{"zdh", bill}, {"hbzdh", 3}, {"rs", 3}, {"kssj", seated}, {"zhuangtai", "开单"}}));
    EXPECT_TRUE(At(table1).IsFree());
    EXPECT_EQ(Count("xsc", "zy_mingcheng = '101'"), 2);
    EXPECT_THAT(Last("xsc"), HasFields(Row{{"sp_mingcheng", "台位费"}, {"jine", 20}, {"xfriqi", now}}));
    EXPECT_EQ(Last("union").Text("zy_mingcheng"), "0012,101");

    ChangeTable(dm, At(room), AddTable("102", "梅花厅", rooms, {{"danjia", 30}}));
    // The fee of 30 takes the place of the earlier 20 and is not added to it; a table without a
    // fee then leaves just the dish.
    EXPECT_EQ(Sum(All("xsc"), "jine"), 38 + 30);
    ChangeTable(dm, *FindTableOfBill(dm, bill), table2);
    EXPECT_EQ(Sum(All("xsc"), "jine"), 38);
}

TEST_P(TableOperations, AMoveAndAChangeOfGuestsGoByWhatAnotherTillJustWrote) {
    Merge({Seat(table1, 3), Seat(table2, 2)});
    const TZYClass seen = At(table1);
    ChangeOpening(AddTill().dm, At(table1), 0, 5);
    ChangeTable(dm, seen, room);
    // The move takes the 5 guests stored by the other till, not the 3 in the outdated copy.
    EXPECT_EQ(At(room).rs, 5);
    ExpectHeader(2, 7, "101,002");

    const TZYClass moved = At(room);
    ChangeOpening(AddTill().dm, At(room), 0, 6);
    ChangeOpening(dm, moved, chef, 9);
    EXPECT_EQ(At(room).rs, 9);
    // 9 + 2. Adding the difference from the outdated 5 to the header's 8 would give 12.
    ExpectHeader(2, 11, "101,002");
}

TEST_P(TableOperations, GuestsAreOnlyAddedEachWithTheOpeningItem) {
    dm.Settings1.KaiDanShangPinBianHao = QString::number(cucumber);
    Merge({Seat(table1, 2), Seat(table2, 1)});
    ChangeOpening(dm, At(table1), 0, 5);
    // A lower number leaves the 5 guests as they are, but the change of yg_id in the same call
    // still counts.
    ChangeOpening(dm, At(table1), chef, 3);
    EXPECT_THAT(All("xs").first(), HasFields(Row{{"rs", 5}, {"yg_id", chef}}));
    ExpectHeader(2, 6, "001,002");
    // One line of the opening item per guest: 2 and 1 at the opening, 3 for those who came later.
    EXPECT_EQ(Count("xsc"), 6);

    EXPECT_REFUSED(ChangeIdleState(dm, table1, "停用"), "当前台位状态不能更改");
    db.Update("zy", table3, {{"zhuangtai", ""}});
    EXPECT_FALSE(ChangeIdleState(dm, table3, "空闲"));
    EXPECT_EQ(Texts(FreeTables(dm), "zbianhao"), QStringList({"003", "101"}));
}

}  // namespace
}  // namespace mensaro
