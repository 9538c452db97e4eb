/*
 * Follows order lines from ordering through changes, returns and gifts, checking price, cost,
 * commission, stock and daily limits together. A line first waits in the kitchen queue, where it
 * can be modified or deleted; after Flush it can only be returned. Stock is taken from lots in
 * order and the takes are kept in kclist, so a return can put goods back where they came from. The
 * bill is seated anew for each test, and some tests bring in a second till with a queue of its
 * own.
 */
#include "support/restaurant.h"
#include "tableservice/bills/bill_lines.h"
#include "tableservice/ordering/line_changes.h"
#include "tableservice/ordering/returns_and_gifts.h"

namespace mensaro {
namespace {

using testing::AllOf;

class OrderLines : public ShopTest, public Restaurant {
protected:
    OrderLines() : Restaurant(dm) {}

    Row Line(int id) { return db.Get("xsc", id); }
    // Beer left in its two lots, which start as 6 at cost 4 and 10 at cost 5. The first is emptied
    // before the second is touched, so 8 beers leave {0, 8}.
    Values Lots() { return {All("kc")[0]["shuliang"], All("kc")[1]["shuliang"]}; }
    // Flushing marks the line as sent, which ReturnDish requires.
    int OrderAndSend(int dish, double quantity) {
        const int id = Order(bill, dish, quantity);
        kitchen.Flush();
        return id;
    }

    const int bill = Seat(table1);
};
ON_BOTH_ENGINES(OrderLines);

// Half price applies to the price passed in: 2 × 80 × 0.5 = 80. The commission of 8.8 equals a
// tenth of 2 × 88 × 0.5, with 88 being the dish's own price.
TEST_P(OrderLines, CarryTheCategoryDiscountTheCommissionAndTheCost) {
    db.Update("spfl", hot, {{"zk", 0.5}});
    db.Update("spfl", drinks, {{"zk", 1.5}});
    const Row line = OrderDish(
        dm, kitchen, {.xs_id = bill, .sp_id = fish, .shuliang = 2, .danjia = 80, .ck_id = warehouse});
    EXPECT_THAT(line, HasFields(Row{{"zy_mingcheng", "001"},
                                    {"zhekou", 0.5},
                                    {"jine", 80},
                                    {"chengben", 88},
                                    {"yg_id", waiter},
                                    {"ticheng", 8.8},
                                    {"zt", "即起"},
                                    {"isprint", {}}}));
    // A category discount of 1.5 is ignored, so 8 beers cost the guest the full 80. Their own cost
    // is 6 × 4 + 2 × 5 = 34, and without a commission no waiter is recorded.
    EXPECT_THAT(Line(Order(bill, beer, 8)), HasFields(Row{{"jine", 80}, {"chengben", 34}, {"yg_id", 0}}));
    EXPECT_EQ(Lots(), Values({0, 8}));
}

// Each set holds half a cucumber dish and 2 beers. Two sets therefore use up the limit of 1 and
// take 4 beers at 4, while xsc_dbmx keeps the quantity per set, 0.5.
TEST_P(OrderLines, APackageTakesItsPartsAndDeletingGivesThemBack) {
    LimitToday(cucumber, 1);
    const int id = Order(bill, set_meal, 2);
    EXPECT_EQ(Line(id).Number("chengben"), 2 * 19 + 6 + 4 * 4);
    EXPECT_EQ(All("xsc_dbmx")[1].Number("shuliang"), 0.5);
    EXPECT_EQ(LimitOf(cucumber), 0);
    EXPECT_REFUSED(Order(bill, set_meal), "拍黄瓜已经沽清，不能继续销售");

    // Deleting must undo the parts as well as the line: limit, stock, takes and queue entry.
    DeleteOrderLine(dm, kitchen, id);
    EXPECT_EQ(LimitOf(cucumber), 1);
    EXPECT_EQ(StockOf(beer), 16);
    EXPECT_EQ(Count("xsc") + Count("xsc_dbmx") + Count("kclist"), 0);
    EXPECT_TRUE(kitchen.IsEmpty());
}

// After 15 of 16 beers, one is left for a request of 2. With FuKuCun set on the second till the
// order passes, and the shortage shows in the last lot as 1 - 2 = -1.
TEST_P(OrderLines, TheLastBottleGoesToOneTillUnlessStockMayGoNegative) {
    Tdm& other = AddTill().dm;
    KitchenQueue its_queue(other);
    const NewOrderLine bottles = {.xs_id = Seat(table2), .sp_id = beer, .shuliang = 2, .ck_id = warehouse};
    Order(bill, beer, 15);
    EXPECT_REFUSED(OrderDish(other, its_queue, bottles), "啤酒库存数量不足,请新增库存数量后在进行销售");
    other.ini.Write("DianCai", "FuKuCun", 1);
    OrderDish(other, its_queue, bottles);
    EXPECT_EQ(Lots(), Values({0, -1}));
}

// The update fails after work on the package has begun, so line, parts, takes and queue entry must
// vanish together.
TEST_P(OrderLines, AFailureOrASettledBillLeavesNothingBehind) {
    till.FailAt("update xsc");
    EXPECT_REFUSED(Order(bill, set_meal), "数据库错误");
    EXPECT_EQ(Count("xsc") + Count("xsc_dbmx") + Count("kclist"), 0);
    EXPECT_TRUE(kitchen.IsEmpty());

    const int id = OrderAndSend(beer, 2);
    // Settling closes the bill to ordering, deleting and returning alike; the stock stays at 16 -
    // 2 = 14.
    db.Update("xs", bill, {{"djzt", BillState::Settled}});
    EXPECT_REFUSED(Order(bill, beer), "请选择正在消费的台位，进行新增消费");
    EXPECT_REFUSED(DeleteOrderLine(dm, kitchen, id), "已经结账");
    EXPECT_REFUSED(ReturnDish(dm, kitchen, id, 1, ""), "已经结账");
    EXPECT_EQ(StockOf(beer), 14);
}

TEST_P(OrderLines, ModifyingRetakesStockUntilTheKitchenHasTheLine) {
    const int id = Order(bill, beer, 2);
    // Asks for 17 when even the whole stock is 16. The full text is compared, so a dish name in
    // front of it would fail.
    EXPECT_EQ(Thrown([&] {
                  ModifyOrderLine(dm, kitchen, id, {"", 17, 10});
              }),
              "库存数量不足,请新增库存数量后在进行销售");
    // Seven beers at 9 make 63 and cost 6 × 4 + 5 = 29. The queued entry has to follow, or the
    // kitchen would be told the old quantity.
    ModifyOrderLine(dm, kitchen, id, {"冰的", 7, 9});
    EXPECT_THAT(Line(id), HasFields(Row{{"bz", "冰的"}, {"jine", 63}, {"chengben", 29}}));
    EXPECT_EQ(Lots(), Values({0, 9}));
    EXPECT_EQ(kitchen.Find(id)->shuliang, 7);

    EXPECT_REFUSED(ReturnDish(dm, kitchen, id, 1, ""), "新增的菜，菜还没有上，不能退菜，只能删除");
    kitchen.Flush();
    EXPECT_REFUSED(ModifyOrderLine(dm, kitchen, id, {"", 1, 10}), "已经确认过的商品，不能进行修改");
    // Beer is counted in stock, so its quantity cannot be changed this way even after sending.
    EXPECT_REFUSED(ChangeLineQuantity(dm, id, 1), "不能修改商品数量");
}

TEST_P(OrderLines, APartReturnGivesBackTheNewestTakesAndNeverTwice) {
    const int id = OrderAndSend(set_meal, 4);  // 6 beers of the first lot, 2 of the second
    // Two sets give back 4 beers, newest takes first: 2 refill the second lot and 2 go to the
    // first.
    ReturnDish(dm, kitchen, id, 2, "太慢");
    EXPECT_EQ(Lots(), Values({2, 10}));
    // Lowering the line from 2 sets to 1 frees 2 more beers. The last return must count only what
    // is still out, or the first lot would exceed its 6.
    ChangeLineQuantity(dm, id, 1);
    EXPECT_EQ(Lots(), Values({4, 10}));
    ReturnDish(dm, kitchen, id, 1, "不要了");
    EXPECT_EQ(Lots(), Values({6, 10}));
    EXPECT_EQ(Count("kclist"), 0);
    EXPECT_EQ(Sum(All("xsc"), "jine"), 0);
}

// Returning 1 from a line of 0.5 returns just 0.5. The limit ends at 10 - 2.6 + 1 - 0.5 + 0.5 =
// 8.4.
TEST_P(OrderLines, FractionalQuantitiesAreReturnedExactly) {
    LimitToday(fish, 10);
    const int id = OrderAndSend(fish, 2.6);
    ReturnDish(dm, kitchen, id, 1, "");
    EXPECT_EQ(Line(id).Number("shuliang"), 1.6);
    EXPECT_DOUBLE_EQ(Line(id).Number("jine"), 140.8);
    EXPECT_EQ(ReturnDish(dm, kitchen, OrderAndSend(fish, 0.5), 1, "").shuliang, 0.5);
    EXPECT_DOUBLE_EQ(LimitOf(fish), 8.4);
}

TEST_P(OrderLines, ReturnsJoinOnlyAReturnedLineOfTheSamePrice) {
    const int full = OrderAndSend(fish, 3);
    const int cheap = Order(bill, fish, 2);
    // The price must change before the flush, because a sent line refuses modification.
    ModifyOrderLine(dm, kitchen, cheap, {"", 2, 60});
    kitchen.Flush();
    ReturnDish(dm, kitchen, full, 1, "太咸");
    ReturnDish(dm, kitchen, cheap, 1, "点错");
    ReturnDish(dm, kitchen, full, 1, "太慢");

    const Rows lines = All("xsc");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_THAT(lines[0], HasFields(Row{{"shuliang", 1}, {"jine", 88}, {"chengben", 44}, {"ticheng", 8.8}}));
    // The first and third returns share the price 88, so they merge: quantity 2, cost 2 × 44 and
    // both reasons strung together. The return at 60 keeps its own line.
    EXPECT_THAT(lines[2], HasFields(Row{{"qtzt", "退菜"},
                                        {"danjia", 88},
                                        {"shuliang", 2},
                                        {"jine", 0},
                                        {"chengben", 88},
                                        {"ticheng", 0},
                                        {"qtbz", "太咸太慢"}}));
    EXPECT_THAT(lines[3], HasFields(Row{{"danjia", 60}, {"shuliang", 1}, {"qtbz", "点错"}}));
    EXPECT_REFUSED(ReturnDish(dm, kitchen, lines[2].Id(), 1, ""), "清蒸鲈鱼 已退，不能再次退菜。");
    EXPECT_REFUSED(GiveDish(dm, lines[2].Id(), 0, ""), "已退");
    EXPECT_REFUSED(ChangeLineQuantity(dm, lines[2].Id(), 1), "已退");
}

// The fish commission depends on the price and drops to 0 with it; the tea's fixed 2 survives the
// gift.
TEST_P(OrderLines, AGiftKeepsOnlyACommissionThatDoesNotHangOnThePrice) {
    const int tea = AddDish("龙井", drinks, 30, {{"sftc", CommissionKind::Fixed}, {"tcjine", 2}});
    for (const int dish : {fish, tea}) GiveDish(dm, Order(bill, dish), chef, "老顾客");
    EXPECT_THAT(All("xsc")[0],
                HasFields(Row{{"qtzt", "赠送"}, {"jine", 0}, {"ticheng", 0}, {"ZengCai_ygid", chef}}));
    EXPECT_EQ(All("xsc")[1].Number("ticheng"), 2);
}

// The given beer joins the two at the same price, so the preview shows 3 bottles but charges for
// 2. The bottle at 8 stays separate, giving 20 + 8 = 28.
TEST_P(OrderLines, ThePreviewMergesLinesOfOneDishAndPrice) {
    Order(bill, beer, 2);
    GiveDish(dm, Order(bill, beer), 0, "");
    ModifyOrderLine(dm, kitchen, Order(bill, beer), {"", 1, 8});
    dm.Print(BillPreviewReport(dm, GetTable(dm, table1), LinesOfBill(dm, bill)), "前台");
    EXPECT_THAT(printers.jobs[0].Text(),
                AllOf(Has("3瓶 10 20.00"), Has("1瓶 8 8.00"), Has("28.00"), Has("小王")));
    printers.jobs[0].Screenshot();
}

}  // namespace
}  // namespace mensaro
