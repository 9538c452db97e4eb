/*
 * Drives the ordering window and the main window's line commands as a cashier would, by keys,
 * clicks and touch, then checks the grids, the database and the printed jobs. Dishes picked in the
 * window reach xsc and the stock at once, but they print only on confirmation; leaving any other
 * way takes them back. Once sent, lines are served, returned, given away or urged from the main
 * window. Broken printers and failing statements show which changes stay when a later step fails.
 */
#include "tableservice/bills/table_changes.h"
#include "tableservice/front_desk.h"

namespace mensaro {
namespace {

using testing::AllOf;
using testing::Not;

class OrderingWindow : public FrontDeskTest {
protected:
    OrderingWindow() { dm.Settings1.FenChuDaYin = true; }

    // F2 opens ordering for the table selected in the main window.
    void StartOrdering() {
        OpenMain();
        Press(Qt::Key_F2);
    }
    // The row is selected first because the menu command acts on the current line.
    void LineMenu(const QString& dish, const QString& item) {
        ClickItem("lines", dish);
        OpenPopup("lines");
        ChooseMenu(item);
    }

    // Seated before the constructor body runs, so FenChuDaYin is not yet set at this point.
    const int bill = Seat(table1);
};

TEST_F(OrderingWindow, AnyWayOutButConfirmingTakesTheVisitBack) {
    Order(bill, fish);
    LimitToday(cucumber, 1);
    StartOrdering();
    DoubleClickItem("dishes", "双人套餐");
    // The open visit already counts: one set leaves 1 - 0.5 of the cucumber limit and 16 - 2
    // beers. Dishes without limit or stock show a blank.
    EXPECT_EQ(Cells("zsl", "dishes"), QStringList({"", "", "0.5", "14", ""}));
    Click("商品明细");
    EXPECT_EQ(Cells("shuliang"), QStringList({"1", "0.5", "2"}));
    Screenshot();
    // The first Escape closes only the parts list. Half a cucumber portion is then too little for
    // a whole one, and the last Escape leaves the window and drops the set, while the fish ordered
    // earlier stays.
    Press(Qt::Key_Escape);
    ClickItem("tree", "02-凉菜");
    Press(Qt::Key_F3);
    ExpectMessage("拍黄瓜已经沽清，不能继续销售");
    Press(Qt::Key_Escape);
    EXPECT_EQ(Cells("sp_mingcheng", "lines"), QStringList{"清蒸鲈鱼"});
    EXPECT_EQ(StockOf(beer), 16);
    EXPECT_TRUE(printers.jobs.isEmpty());
}

TEST_F(OrderingWindow, ChangesHoldsAndDeletesLinesBeforeTheyPrint) {
    db.Insert("kehuyaoqiu", {{"mingcheng", "微辣"}});
    StartOrdering();
    // Dishes are found by pinyin initials: pj is 啤酒 and phg is 拍黄瓜.
    TypeText("pj\nphg\n");
    DoubleClickItem("visit", "啤酒");
    Type("shuliang", "-1");
    EXPECT_EQ(Text("shuliang"), "1");  // a sign cannot be typed
    // Each refusal leaves the dialog open for the next try. The price may not exceed the beer's
    // own 10, and 17 is more than the stock of 16.
    for (const auto& [quantity, price, refusal] : {std::tuple("", "10", "请填写正确的数量"),
                                                   {"2", "", "请填写正确的单价"},
                                                   {"2", "11", "商品单价不能大于商品基本信息的单价；"},
                                                   {"17", "10", "库存数量不足"}}) {
        Type("shuliang", quantity);
        Type("danjia", price);
        Click("确定");
        ExpectMessage(refusal);
    }
    Type("shuliang", "4");
    Type("beizhu", "冰的");
    Screenshot();
    // The failure strikes once, so the second click saves the same input without retyping it.
    till.FailAt("update xsc");
    Click("确定");
    ExpectMessage("修改失败");
    Click("确定");
    Click("等叫");
    ClickItem("visit", "拍黄瓜");
    Screenshot("_lines");
    Click("删除");
    Answer("是否删除 项目：拍黄瓜", true);
    Click("确定");

    ASSERT_EQ(printers.jobs.size(), 1);
    // Spaces are removed because column padding would split the text being looked for.
    EXPECT_THAT(printers.jobs[0].Text().remove(' '), AllOf(Has("(冰的)"), Has("4瓶等叫")));
    EXPECT_EQ(StockOf(beer), 12);
    // The newly typed note is added after the request already known, to be offered again.
    EXPECT_EQ(ReadFile(dm.Path("data/txt/bzxz.txt")), QByteArray("微辣\n冰的\n"));
}

TEST_F(OrderingWindow, TheChefPickerRecordsOnlyWhatItAskedAndTheFinalQuantityIsChecked) {
    // With sfsc set to 1 this chef must not appear in the picker.
    db.Insert("yg", {{"mingcheng", "老赵"}, {"leixing", "厨师"}, {"sfsc", 1}});
    dm.ini.Write("sjsz", {{"chushi", 1}, {"chushiSp", 1}});
    dm.ini.Write("DianCai", "DianCaiXiuGai", 1);
    LimitToday(chicken, 2);
    StartOrdering();
    TypeText("gbjd\n");
    EXPECT_EQ(Cells("mingcheng"), QStringList{"李师傅"});
    Screenshot();
    // Three portions exceed today's limit of 2, which is checked against the quantity entered and
    // not only against the first portion.
    TypeText("3\n\n\n");
    ExpectMessage("宫保鸡丁已经沽清");
    TypeText("\n2\n30\n\n");
    TypeText("pj\n5\n\n");
    TypeText("phg\n5");
    // Escape drops the unfinished 5 but keeps the cucumber line at one portion for 12. The chicken
    // stands at 2 × 30 and the beer at 5 × 10.
    Press(Qt::Key_Escape);
    EXPECT_EQ(Texts(All("xsc"), "csname"), QStringList({"李师傅", "", ""}));
    EXPECT_EQ(Cells("jine", "visit"), QStringList({"60.00", "50.00", "12.00"}));
}

TEST_F(OrderingWindow, FindsAWarehouseAndADishAddedDuringTheRun) {
    db.Update("ck", warehouse, {{"sfsc", 1}});
    StartOrdering();
    ExpectMessage("请先添加仓库信息");
    db.Insert("ck", {{"mingcheng", "吧台"}});
    // The warehouse list is read again on opening, so no restart is needed after the first
    // refusal.
    Press(Qt::Key_F2);
    EXPECT_EQ(Text("cbbck"), "吧台");
    ClickItem("tree", "02-凉菜");
    Click("新增商品");
    Type("mingcheng", "皮蛋豆腐");
    Click("确定");
    EXPECT_EQ(Cells("mingcheng", "dishes"), QStringList({"拍黄瓜", "皮蛋豆腐"}));
}

TEST_F(OrderingWindow, NeitherARefusalNorTheLastVisitGetsInTheWayOfTyping) {
    LimitToday(fish, 0);
    StartOrdering();
    ClickItem("tree", "02-凉菜");
    // The category picked in the last visit must not narrow the search in the next one, or the
    // fish would not be found.
    Press(Qt::Key_Escape);
    Press(Qt::Key_F2);
    TypeText("qzly\n");
    ExpectMessage("清蒸鲈鱼已经沽清");
    // Typing goes on right after the refusal, so the refused text must be gone from the search
    // box. Without a final Enter, srtc only finds the set and does not order it.
    TypeText("gbjd\nsrtc");
    EXPECT_EQ(Cells("sp_mingcheng", "visit"), QStringList{"宫保鸡丁"});

    for (int i = 0; i < 8; ++i) Press(Qt::Key_Tab);  // to "商品明细"
    // Return has to press the focused button here instead of ordering the dish found.
    Press(Qt::Key_Return);
    EXPECT_EQ(TopName(), "dbsp_ckxx_frm");
    Press(Qt::Key_Escape);
    Click("清空");
    EXPECT_EQ(Count("xsc"), 0);
}

TEST_F(OrderingWindow, WorksByFinger) {
    dm.ScreenCMP = true;
    const int steamed = db.Insert("spfl", {{"mingcheng", "蒸菜"}, {"pid", hot}});
    AddDish("停售的菜", hot, 1, {{"IsTingYong", 1}});
    AddDish("金牌蒜蓉粉丝蒸扇贝", steamed, 68.5);
    StartOrdering();
    // Tile 2 is the scallop dish: the stopped dish added before it takes no tile, while the
    // subcategory's dishes show under their parent.
    ClickTile(2);
    Screenshot("_touch");
    // Set while the window is open, so only the next dish asks for a quantity; the scallops went
    // in as 1.
    dm.ini.Write("Screen", "Choose", 1);
    Click("查找");
    // The backspace key removes the X, leaving PJ, which brings beer to the first tile.
    for (const char* key : {"P", "J", "X", "退格"}) Click(key);
    Screenshot();
    Click("确定");
    ClickTile(0);
    Click("0");
    Click("确定");
    ExpectMessage("请填写正确的数字");
    for (const char* key : {"重置", "2"}) Click(key);
    Type("edt_BeiZhu", "冰的");
    Screenshot();
    Click("确定");
    EXPECT_EQ(Cells("sp_mingcheng", "visit"), QStringList({"金牌蒜蓉粉丝蒸扇贝", "啤酒(冰的)"}));
    EXPECT_EQ(Cells("shuliang", "visit"), QStringList({"1", "2"}));
    Click("退出");
    EXPECT_EQ(Count("xsc"), 0);
}

TEST_F(OrderingWindow, ADeadPrinterLeavesTheDishesToThePendingPrint) {
    printers.broken = {"热菜"};
    StartOrdering();
    TypeText("gbjd\nqzly\npj\n");
    Click("确定");
    // The order stands although the hot dishes did not print; they are only marked as pending.
    ExpectMessage("后厨打印失败");
    printers.broken.clear();
    LineMenu("啤酒", "打印未打印菜品");
    // Double-clicking takes the fish out of this print. It must stay pending, with isprint still
    // not 0, while the chicken's mark is cleared.
    DoubleClickItem("to_print", "清蒸鲈鱼");
    Screenshot();
    Click("确定");
    EXPECT_THAT(printers.jobs.last().Text(), AllOf(Has("宫保鸡丁"), Not(Has("鲈鱼"))));
    EXPECT_EQ(Texts(db.OpenQuery("select * from xsc where isprint <> 0"), "sp_mingcheng"),
              QStringList{"清蒸鲈鱼"});
}

TEST_F(OrderingWindow, TheBillsLinesAreServedReturnedGivenAndUrged) {
    dm.Settings1.DaYinCuiCai = true;
    dm.Settings1.CuiCaiDaYinJi = "热菜";
    dm.Settings1.TuiCaiDaYinLeiXing = "0100";
    db.Insert("zengcailiyou", {{"mingcheng", "老顾客"}});
    // Stands in for the command that edits return reasons. Returning true reports a change, and
    // the new reason can then be chosen in the open dialog.
    dm.commands[Command::EditReturnReasons].handler = [this](QWidget*, const Row&) {
        return db.Insert("tuicailiyou", {{"mingcheng", "太慢"}}) != 0;
    };
    Order(bill, beer, 3);
    Order(bill, fish, 2);
    Order(bill, cucumber);
    // Returns need lines that were already sent.
    kitchen.Flush();
    OpenMain();
    ClickItem("lines", "啤酒");
    Click("上菜");
    Click("服务员");
    ExpectMessage("该商品不计算员工提成，不需要指定经办员工");
    Click("退菜");
    Click("编辑备注");
    Choose("bz", "太慢");
    Screenshot();
    printers.broken = {"前台"};
    Click("确定");
    ExpectMessage("退菜单打印失败");
    // The return holds even though its slip failed: beer falls from 3 to 2 and a returned line of
    // 1 is added at the end.
    EXPECT_EQ(Cells("shuliang", "lines"), QStringList({"2", "2", "1", "1"}));

    ClickItem("lines", "清蒸鲈鱼");
    Click("服务员");
    // The waiter earns 8.8 a portion, so two give 17.6. Choosing the chef resets the amount to 0,
    // and the 3 typed is stored as it is, not doubled.
    EXPECT_EQ(Text("lblztc"), " * 2 = 17.6");
    Screenshot();
    Choose("cbbyg", "李师傅");
    EXPECT_EQ(Text("edttc"), "0");
    Type("edttc", "3");
    Click("确定");
    EXPECT_THAT(All("xsc")[1], HasFields(Row{{"yg_id", chef}, {"ticheng", 3}}));

    // Allowed for the cucumber because it is not counted in stock.
    LineMenu("拍黄瓜", "修改不记库存商品数量");
    TypeText("2");
    Click("确定");
    Click("赠菜");
    Choose("bz", "老顾客");
    Screenshot();
    Click("确定");
    EXPECT_THAT(All("xsc")[2], HasFields(Row{{"shuliang", 2}, {"qtzt", "赠送"}, {"qtbz", "老顾客"}}));
    // Two beers at 10 and two fish at 88 make 196; the returned beer and the given cucumbers add
    // nothing.
    EXPECT_EQ(Text("lblxsc_zje"), "消费总金额：196.00");
    EXPECT_EQ(Cells("zt", "lines").first(), "上菜");

    LineMenu("清蒸鲈鱼", "单品催菜");
    EXPECT_THAT(printers.jobs.last().Text(), AllOf(Has("菜品 清蒸鲈鱼 催菜"), Has("餐台号：001")));
    printers.jobs.last().Screenshot();
    // A slip that did not print says which, and what it would have said.
    printers.broken = {dm.Settings1.CuiCaiDaYinJi};
    LineMenu("清蒸鲈鱼", "单品催菜");
    ExpectMessage("台位 001，" + dm.Settings1.CuiCaiDaYinJi + "没有收到催菜单：菜品 清蒸鲈鱼 催菜");
    printers.broken.clear();
    LineMenu("清蒸鲈鱼", "补打单个商品到后厨");
    EXPECT_EQ(printers.jobs.last().name, "后厨打印");
}

class OrderingWhileGuestsMove : public FrontDesk<ShopWindowTest> {};
ON_BOTH_ENGINES(OrderingWhileGuestsMove);

// The other till moves the bill while the window is open. The next dish refreshes the heading, and
// the ticket takes its table when it prints, so even the chicken ordered at 001 goes out under
// 002.
TEST_P(OrderingWhileGuestsMove, TheHeadingAndTheTicketFollowTheBillToItsNewTable) {
    dm.Settings1.FenChuDaYin = true;
    Seat(table1);
    OpenMain();
    Press(Qt::Key_F2);
    EXPECT_EQ(Text("table"), "台位：001  靠窗");
    TypeText("gbjd\n");
    ChangeTable(AddTill().dm, GetTable(dm, table1), table2);
    TypeText("qzly\n");
    EXPECT_EQ(Text("table"), "台位：002  中厅");
    Screenshot();
    Click("确定");
    ASSERT_EQ(printers.jobs.size(), 1);
    const QString ticket = printers.jobs[0].Text();
    EXPECT_THAT(ticket, AllOf(Has("餐台号：002"), Has("别名：中厅"), Has("宫保鸡丁"), Has("清蒸鲈鱼"),
                              Not(Has("001")), Not(Has("靠窗"))));
}

}  // namespace
}  // namespace mensaro
