/*
 * Works the table map and the windows opened from it as a cashier would, by clicks, keys and typed
 * text, and then compares the database, the messages and the printed tickets. One fixture shares
 * the steps that enter a reservation. The other runs on both engines and makes single statements
 * fail, so that a window has to report the fault and succeed when the same step is repeated. Tiles
 * are addressed by position: 0 is table 001 and 3 is the room 101.
 */
#include "front_desk.h"
#include "tableservice/bills/merged_bills.h"
#include "tableservice/reservations/reservation.h"

namespace mensaro {
namespace {

// An item is found by its whole text, so this fits only tables without a price or a minimum; the
// room, at 20 and 200, needs another.
QString Node(const QString& code) {
    return code + "(单价：0元  最低消费：0元)";
}

class TableOperationWindows : public FrontDeskTest {
protected:
    // Two tables from 13:30 to 14:30: two beers for each, and a set meal and a deposit of 100 for the room.
    void Reserve() {
        // Must start at the main window, and ends with the list of reservations open. The three
        // confirmations close the tables, the dishes and the reservation itself, which is saved by
        // the last.
        Click("预订管理");
        Click("新增");
        Type("xingming", "赵先生");
        Type("shouji", "13900001111");
        Click("新增预订台位");
        DoubleClickItem("tables", "001");
        DoubleClickItem("tables", "101");
        EditCell("tables_chosen", 1, "ydjine", "100");
        Screenshot();
        Click("确定");
        Click("新增预订商品");
        DoubleClickItem("menu", "啤酒");
        // Beer is added before a table is chosen, and so goes to both. The set meal comes after
        // the choice of 101 and belongs to the room alone.
        EditCell("dishes_chosen", 0, "shuliang", "2");
        Choose("table", "101");
        DoubleClickItem("menu", "双人套餐");
        Screenshot();
        Click("确定");
        Screenshot();
        Click("确定");
    }
};

TEST_F(TableOperationWindows, APartyIsSeatedSplitMergedAndMoved) {
    OpenMain();
    Click("多台开单");
    for (const char* code : {"002", "003", "001"}) {
        DoubleClickItem("tables", Node(code));
        Click("确定");
    }
    // A double click on a picked table drops it again. Row 0 is then 002 with 6 guests, and with
    // the 1 guest of 001 the party is 7.
    DoubleClickItem("picked", "003");
    EditCell("picked", 0, "rs", "6");
    Screenshot();
    Press(Qt::Key_F3);
    EXPECT_THAT(Last("union"), HasFields(Row{{"zy_mingcheng", "002,001"}, {"rs", 7}}));

    TableMenu(0, "拆分账单");
    EXPECT_EQ(Cells("zy_mingcheng", "chosen"), QStringList{"001"});
    Screenshot();
    Click("确定");
    ExpectMessage("拆分成功");
    // Splitting one of two tables leaves a single bill, which needs no header.
    EXPECT_EQ(Count("union"), 0);

    // Only the clicked table's bill is chosen at first, so confirming at once is refused; the
    // search then adds 002.
    TableMenu(0, "合并账单");
    Click("确定");
    ExpectMessage("请选中两个或两个以上的账单进行合并");
    Screenshot();
    Type("search", "2\n");
    Click("确定");
    EXPECT_EQ(Last("union").Text("zy_mingcheng"), "001,002");

    TableMenu(1, "更换台位");
    // Table 001 is occupied and therefore not offered as a place to move to.
    Type("edtghtw", "001");
    Press(Qt::Key_F3);
    ExpectMessage("没有查找到要更换的台位");
    Type("edtghtw", "101\n");
    EXPECT_EQ(Text("lblghtw"), " 单价：20  最低消费：200");
    Screenshot();
    Press(Qt::Key_F3);

    TableMenu(3, "修改开单信息");
    TypeText("8");
    Screenshot();
    Click("确定");
    TableMenu(3, "客户离店");
    // The room has left, but its bill stays in the merged one: 1 guest and the 8 just entered.
    // That makes 001 the last table, which the next step may not cancel.
    EXPECT_THAT(Last("union"), HasFields(Row{{"zy_mingcheng", "001,101"}, {"rs", 9}}));
    TableMenu(0, "取消开单");
    ExpectMessage("合并账单的最后一个台位不能取消开单");

    TableMenu(3, "台位状态");
    Screenshot();
    Click("停用");
    EXPECT_EQ(GetTable(dm, room).zhuangtai, "停用");
}

// What fails leaves the tables, the bills and the kitchen as they were.
class FailingTableOperations : public FrontDesk<ShopWindowTest> {};
ON_BOTH_ENGINES(FailingTableOperations);

TEST_P(FailingTableOperations, AFailedPartyPrintsNothingAndASeatedOneItsFreeGoods) {
    dm.Settings1.FenChuDaYin = true;
    dm.Settings1.ZengJiaMianFeiShangPin = true;
    db.Insert("mfzs", {{"sp_id", chicken}, {"shuliang", 1}});
    OpenMain();
    Click("多台开单");
    for (const char* code : {"001", "002"}) {
        DoubleClickItem("tables", Node(code));
        Click("确定");
    }
    // By the commit every row has been written, so this shows both the rollback and that tickets
    // go out only after a successful commit.
    till.FailAt("commit");
    Press(Qt::Key_F3);
    ExpectMessage("模拟的故障");
    EXPECT_EQ(Count("xs") + Count("xsc") + Count("union") + Count("zy", "zdh <> 0"), 0);
    EXPECT_TRUE(printers.jobs.isEmpty());

    // The window has kept the picked tables, and the fault does not strike again.
    Press(Qt::Key_F3);
    EXPECT_EQ(Count("xsc", "sp_mingcheng = '宫保鸡丁'"), 2);
    ASSERT_EQ(printers.jobs.size(), 2);
    for (const auto& [job, code] : {std::pair{printers.jobs[0], "001"}, {printers.jobs[1], "002"}}) {
        EXPECT_EQ(job.printer, "热菜");
        EXPECT_THAT(job.Text(), testing::AllOf(Has(code), Has("宫保鸡丁")));
    }
}

TEST_P(FailingTableOperations, AFailedDepartureSaysSoAndChangesNothing) {
    const QList<int> bills = {Seat(table1), Seat(table2)};
    for (const int bill : bills) Order(bill, chicken);
    MergeBills(dm, {{bills[0], 0}, {bills[1], 0}});
    OpenMain();
    till.FailAt("update zy ");
    // The departure has to undo its log entry and the bill's leaving time along with the table.
    // The repeat then leaves one log entry, not two.
    TableMenu(0, "客户离店");
    ExpectMessage("模拟的故障");
    EXPECT_EQ(Count("SysLog"), 0);
    EXPECT_FALSE(IsSet(db.Get("xs", bills[0]).Time("jssj")));
    EXPECT_EQ(GetTable(dm, table1).zdh, bills[0]);

    TableMenu(0, "客户离店");
    EXPECT_EQ(Count("SysLog"), 1);
    EXPECT_TRUE(GetTable(dm, table1).IsFree());
}

TEST_F(TableOperationWindows, EachCommandNeedsItsRight) {
    Seat(table1);
    // The rights stand in the order in which the two buttons and four menu items below ask for
    // them.
    till.Deny({Right::Reservations, Right::OpenTable, Right::MergeBills, Right::ChangeTable,
               Right::CancelOpening, Right::ModifyOpening});
    OpenMain();
    for (const char* button : {"预订管理", "多台开单"}) {
        Click(button);
        ExpectMessage("您没有操作该功能的权限");
    }
    for (const char* item : {"合并账单", "更换台位", "取消开单", "修改开单信息"}) {
        TableMenu(0, item);
        ExpectMessage("您没有操作该功能的权限");
    }
}

TEST_F(TableOperationWindows, AReservationArrivesWithItsDishes) {
    dm.Settings1.FenChuDaYin = true;
    OpenMain();
    Reserve();
    EXPECT_EQ(Cells("zy_mingcheng"), QStringList{"001,101"});
    Screenshot();
    Click("查看");
    EXPECT_FALSE(Shows("确定"));
    Click("取消");

    Click("抵达");
    EXPECT_EQ(Cells("zy_mingcheng", "lines"), QStringList({"001", "101", "101"}));
    Click("chk_yd_xzxf");
    ClickCell("seating", 1, "yg_id");
    Press(Qt::Key_F2);
    Choose("yg_id", "小王");
    // 13 beers here, 2 for the room and 2 in its set meal make 17, one more than the stock of 16.
    EditCell("lines", 0, "sp_shuliang", "13");
    Screenshot();
    Click("确定");
    ExpectMessage("商品库存数量不足，或添加的商品数量小于零");
    EditCell("lines", 0, "sp_shuliang", "3");
    Click("确定");

    EXPECT_TRUE(Grid().IsEmpty());
    EXPECT_THAT(Last("xs"), HasFields(Row{{"yufjine", 100}, {"yg_id", waiter}}));
    // The room's fee, 3 beers, 2 beers and the set meal.
    EXPECT_EQ(Sum(All("xsc"), "jine"), 20 + 30 + 20 + 60);
    EXPECT_THAT(printers.jobs.first().Text(), Has("啤酒"));
    // The arrived reservation has left the list, so all of them must be shown before it can be
    // selected and its change refused.
    Click("全部预定");
    Click("修改");
    ExpectMessage("只有有效的预订可以修改");
}

TEST_F(TableOperationWindows, ADueReservationIsOpenedFromTheMapAndServedLater) {
    OpenMain();
    Reserve();
    Click("修改");
    ClickItem("tables_chosen", "001");
    Click("删除预订台位");
    Answer("是否确定删除？", true);
    // The failed save leaves the window open with its entries, so a second confirmation is enough.
    till.FailAt("insert into khydtw");
    Click("确定");
    ExpectMessage("添加失败");
    Click("确定");
    // Five minutes past the reserved start, a double click on the room's tile opens the arrival,
    // not an ordinary bill.
    SetNow("2026-03-18 13:35:00");
    Press(Qt::Key_Escape);

    DoubleClickTile(3);
    Click("修改预订");
    Click("新增预订商品");
    TypeText("phg\n");
    DoubleClickItem("menu", "拍黄瓜");
    Click("确定");
    ClickItem("dishes_chosen", "拍黄瓜");
    Click("删除预订商品");
    Answer("是否确定删除？", true);
    EditCell("tables_chosen", 0, "rs", "6");
    Click("确定");
    // The change to 6 guests, made from within the arrival window, must show in its seating at
    // once.
    EXPECT_EQ(Cells("rs", "seating"), QStringList{"6"});
    Click("确定");
    TableMenu(3, "预订菜品");
    ClickItem("lines", "双人套餐");
    EXPECT_EQ(Cells("shuliang", "parts"), QStringList({"1", "0.5", "2"}));
    Screenshot();
    Click("删除商品");
    Click("确定");
    EXPECT_EQ(Texts(All("xsc"), "sp_mingcheng"), QStringList({"台位费", "啤酒"}));
    // Confirming the dishes settles the matter for this table, even though the set meal was struck
    // out and never served.
    EXPECT_EQ(GetTable(dm, room).tsdc, 0);
}

TEST_F(TableOperationWindows, AReservationIsCancelledOrLapses) {
    OpenMain();
    Reserve();
    Click("抵达");
    Click("取消预订");
    Press(Qt::Key_Escape);
    // The same tables at the same time can be reserved again, because a cancelled reservation no
    // longer occupies them.
    Reserve();
    Press(Qt::Key_Escape);
    SetNow("2026-03-18 14:30:01");
    // Restarted at 1 ms so that the window's own refresh comes at once. The clock stands one
    // second past the end of the reservation.
    Top()->findChild<QTimer*>("refresh_timer")->start(1);
    WaitUntil([this] { return !IsPending(Last("khyd")); });
    EXPECT_EQ(Texts(All("khyd"), "ydzt"), QStringList({"客户取消", "预订超时"}));
}

}  // namespace
}  // namespace mensaro
