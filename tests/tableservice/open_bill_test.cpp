/*
 * Checks what opening a table writes to xs, xsc and zy, and how loading the table map changes
 * table states. Seat and OpenBill create the bill, AddFreeGoods adds gifts to it, and LoadTables
 * updates states while it reads them. A second till on the same data stands in for another
 * cashier, so several tests turn on which till acts first.
 */
#include "support/restaurant.h"

namespace mensaro {
namespace {

class OpeningBills : public ShopTest, public Restaurant {
protected:
    OpeningBills() : Restaurant(dm) {}

    QStringList States() {
        QStringList states;
        for (const TZYClass& table : LoadTables(dm)) states << table.zhuangtai;
        return states;
    }
};
ON_BOTH_ENGINES(OpeningBills);

// The fee of 10 plus one beer at 10 for each of three guests makes 40. These opening beers leave
// the stock at its full 16.
TEST_P(OpeningBills, AddTheFeeAndOneOpeningItemForEachGuest) {
    dm.Settings1.FangJianZheKouLeiXing = 1;
    dm.Settings1.KaiDanShangPinBianHao = QString::number(beer);
    const int bill = Seat(room, 3);
    EXPECT_THAT(Last("xs"),
                HasFields(Row{{"zy_mingcheng", "101"}, {"rs", 3}, {"canduan", "午餐段"}, {"djzt", 0}}));
    EXPECT_THAT(db.Get("zy", room),
                HasFields(Row{{"zhuangtai", "开单"}, {"zdh", bill}, {"rs", 3}, {"kssj", now}}));
    EXPECT_EQ(Texts(All("xsc"), "sp_mingcheng"), QStringList({"台位费", "啤酒", "啤酒", "啤酒"}));
    EXPECT_EQ(Sum(All("xsc"), "jine"), 10 + 3 * 10);
    EXPECT_EQ(StockOf(beer), 16);
}

// The loser must throw before it writes: one bill and its single fee line remain.
TEST_P(OpeningBills, OfTwoTillsExactlyOneGetsTheTable) {
    db.Update("zy", room, {{"zhuangtai", ""}});
    Seat(room);
    EXPECT_THROW(OpenBill(AddTill().dm, {.zy_id = room}), TableTaken);
    EXPECT_EQ(Count("xs"), 1);
    EXPECT_EQ(Count("xsc"), 1);
}

// Five guests at 2 each get 10 beers, costing 6 × 4 + 4 × 5 = 44 across the two lots.
TEST_P(OpeningBills, FreeGoodsComeAllOrNone) {
    dm.Settings1.ZengJiaMianFeiShangPin = true;
    db.Insert("mfzs", {{"sp_id", cucumber}, {"shuliang", 1}, {"leixing", kPerTable}});
    db.Insert("mfzs", {{"sp_id", beer}, {"shuliang", 2}, {"leixing", kPerGuest}});
    const int bill = Seat(table1, 5);
    EXPECT_THAT(AddFreeGoods(dm, bill, 0).failure, Has("添加赠送商品失败，请先添加仓库信息"));
    EXPECT_EQ(AddFreeGoods(dm, bill, warehouse).rows.size(), 2);
    EXPECT_THAT(Last("xsc"),
                HasFields(Row{{"qtzt", "赠送"}, {"shuliang", 10}, {"jine", 0}, {"chengben", 44}}));

    // Eight more beers are wanted but only 6 are left. The failure must undo the cucumber too, yet
    // keep the new bill, which belongs to the outer transaction.
    Transaction outer(db);
    EXPECT_THAT(AddFreeGoods(dm, Seat(table2, 4), warehouse).failure, Has("添加免费赠送商品失败"));
    outer.Commit();
    EXPECT_EQ(Count("xs"), 2);
    EXPECT_EQ(Count("xsc"), 2);
}

// Cleaning ends once qlsj has passed, but an unset qlsj keeps the table in cleaning. A reserved
// state without a reservation falls back to free.
TEST_P(OpeningBills, LoadingTheMapEndsCleaningAndFollowsReservations) {
    Seat(room);
    db.Update("zy", table1, {{"zhuangtai", "清理"}, {"qlsj", now.addSecs(-1)}});
    db.Update("zy", table2, {{"zhuangtai", "清理"}, {"qlsj", UnsetTime()}});
    db.Update("zy", table3, {{"zhuangtai", "预订"}});
    EXPECT_EQ(States(), QStringList({"空闲", "清理", "空闲", "开单"}));

    // Both reservations are current, but only table2 turns reserved; the room has a bill and stays
    // open.
    for (const int table : {table2, room}) {
        db.Insert("khydtw", {{"khyd_id", 7},
                             {"zy_id", table},
                             {"ydriqi", ServerNow(dm).addSecs(-60)},
                             {"qxriqi", ServerNow(dm).addSecs(600)}});
    }
    EXPECT_EQ(LoadTables(dm, "大厅")[1].ydid, 7);
    EXPECT_EQ(Texts(All("zy"), "zhuangtai"), QStringList({"空闲", "预订", "空闲", "开单"}));
    EXPECT_EQ(LoadTables(dm, {}, MapMode::InUse).value(0).yg_mingcheng, "小王");
}

TEST_P(OpeningBills, ATableOpenedMeanwhileIsNeverFreed) {
    db.Update("zy", table1, {{"zhuangtai", "清理"}, {"qlsj", now.addSecs(-1)}});
    Tdm& other = AddTill().dm;
    // Opens table1 from the other till just as the map load tries to free it. The IsOpen check
    // keeps this to one opening, although later updates of zy reach the observer as well.
    db.Observe([&](const QString& sql) {
        if (sql.startsWith("update zy") && !GetTable(other, table1).IsOpen())
            OpenBill(other, {.zy_id = table1}, {"清理"});
    });
    EXPECT_EQ(States().first(), "开单");
    FinishCleaning(dm, table1);
    EXPECT_TRUE(GetTable(dm, table1).HasBill());
}

}  // namespace
}  // namespace mensaro
