#include "support/restaurant.h"
#include "tableservice/ordering/line_changes.h"
#include "tableservice/ordering/returns_and_gifts.h"

namespace mensaro {
namespace {

using testing::AllOf;
using testing::Not;

class Kitchen : public ShopTest, public Restaurant {
protected:
    Kitchen() : Restaurant(dm) { settings.FenChuDaYin = true; }

    QStringList PrintersUsed() {
        QStringList names;
        for (const TestPrinters::Job& job : printers.jobs) names << job.printer;
        return names;
    }
    QString Ticket(int index) { return printers.jobs.value(index).Text().remove(' '); }

    Txtsz1& settings = dm.Settings1;
    const int bill = Seat(table1, 4);
};
ON_BOTH_ENGINES(Kitchen);

TEST_P(Kitchen, GetsOneTicketPerCategoryAfterTheWholeOrderAndThePassOn) {
    settings.QuanBuDaYin = settings.DaYinChuanCai = settings.DaYinFenLeiMingCheng = true;
    settings.FenDanDaBaoMingXi = true;
    settings.QuanBuDaYinJi = "总单";
    settings.ChuanCaiDaYinJi = "传菜";
    settings.QuanBuDaYinFenShu = 2;
    dm.ini.Write("PrintSet", "HuLueFenLei", "甜品;酒水");
    db.Update("spfl", hot, {{"dyj2", "蒸箱"}});
    Order(bill, beer, 3);
    Order(bill, chicken, 1, "微辣");
    Order(bill, chicken, 2, "微辣");
    SetLineState(dm, kitchen, Order(bill, chicken, 1, "微辣"), line_state::kHold);
    Order(bill, set_meal, 0.5);
    kitchen.Flush();

    ASSERT_EQ(PrintersUsed(), QStringList({"总单", "传菜", "热菜", "蒸箱", "前台", "凉菜"}));
    EXPECT_EQ(printers.jobs[0].copies, 2);
    EXPECT_THAT(Ticket(0), AllOf(Has("后厨打印（总单）"), Has("餐台号：001"), Has("人数：4"),
                                 Has("点菜员：小王"), Has("******热菜"), Has("3份即起"), Has("1份等叫"),
                                 Has("(微辣)"), Has(":啤酒2瓶x0.5"), Not(Has("酒水")), Not(Has("3瓶"))));
    EXPECT_THAT(Ticket(1), Has("传菜打印单"));
    EXPECT_THAT(Ticket(4), AllOf(Has("后厨打印（分单）"), Has("啤酒3瓶"), Has("啤酒1瓶"), Not(Has("***"))));
    EXPECT_THAT(Ticket(5), Has("拍黄瓜0.25份"));
    EXPECT_TRUE(kitchen.IsEmpty());
    printers.jobs[0].Screenshot();
}

TEST_P(Kitchen, OneTicketPerDishSharesItsNumberAcrossTables) {
    settings.FenChuDaYinFangShi = 0;
    Order(bill, set_meal, 2);
    Order(Seat(table2), fish);
    kitchen.Flush();
    ASSERT_EQ(PrintersUsed(), QStringList({"热菜", "热菜", "凉菜", "前台"}));
    EXPECT_THAT(Ticket(0), AllOf(Has("餐台号：002"), Has("序号：1"), Has("清蒸鲈鱼")));
    EXPECT_THAT(Ticket(3), AllOf(Has("餐台号：001"), Has("序号：1"), Has("啤酒4瓶")));
}

TEST_P(Kitchen, ADeadPrinterOrAMissingTemplateLosesNoDish) {
    printers.broken = {"热菜"};
    const int meal = Order(bill, set_meal, 1, "少盐");
    Order(bill, beer);
    EXPECT_REFUSED(kitchen.Flush(), "后厨打印失败");
    EXPECT_EQ(PrintersUsed(), QStringList({"前台", "凉菜"}));
    EXPECT_EQ(Ints(db.OpenQuery("select id from xsc where isprint = 1"), "id"), QList<int>{meal});

    printers.broken.clear();
    printers.jobs.clear();
    const QString path = dm.TemplatePath("后厨打印");
    QFile::rename(path, path + ".away");
    kitchen.Append(PendingKitchenRows(dm, bill));
    EXPECT_REFUSED(kitchen.Flush(), "后厨打印.fr3");
    EXPECT_EQ(LoadTables(dm, {}, MapMode::Unprinted).size(), 1);

    QFile::rename(path + ".away", path);
    kitchen.Append(PendingKitchenRows(dm, bill));
    kitchen.Flush();
    EXPECT_THAT(Ticket(0), AllOf(Has("宫保鸡丁"), Has("(少盐)")));
    EXPECT_EQ(Count("xsc", "isprint = 1"), 0);
}

TEST_P(Kitchen, ReprintsAndPendingPrintsSkipReturnedLines) {
    dm.ini.Write("PrintMain", "isprint", 0);
    const Row line = db.Get("xsc", Order(bill, chicken, 1, "微辣"));
    ReturnDish(dm, kitchen, Order(bill, fish), 1, "");
    Order(bill, cucumber);
    EXPECT_TRUE(kitchen.IsEmpty());
    EXPECT_EQ(PendingKitchenRows(dm, bill).size(), 2);

    ReprintToKitchen(dm, kitchen, line, LineScope::Category);
    ReprintToKitchen(dm, kitchen, line, LineScope::Bill);
    EXPECT_EQ(PrintersUsed(), QStringList({"热菜", "热菜", "凉菜"}));
    EXPECT_THAT(Ticket(1), AllOf(Has("宫保鸡丁"), Has("序号：2"), Not(Has("鲈鱼")), Not(Has("微辣"))));
    Seat(room);
    EXPECT_REFUSED(ReprintToKitchen(dm, kitchen, Last("xsc"), LineScope::Line), "不能打印系统商品");
}

TEST_P(Kitchen, AReturnSlipGoesToThePrintersChosen) {
    const int id = Order(bill, beer, 3);
    kitchen.Flush();
    const ReturnSlip slip = ReturnDish(dm, kitchen, id, 2, "点错了");
    settings.TuiCaiDaYinJi = "退菜";
    settings.ChuanCaiDaYinJi = "传菜";
    settings.QuanBuDaYinJi = "总单";
    const auto used = [&](const QString& choice) {
        settings.TuiCaiDaYinLeiXing = choice;
        printers.jobs.clear();
        PrintReturnSlip(dm, slip);
        return PrintersUsed().join(' ');
    };
    EXPECT_EQ(used("1111"), "退菜 前台 传菜 总单");
    EXPECT_EQ(used("01"), "前台");
    EXPECT_THAT(Ticket(0),
                AllOf(Has("餐台号：001"), Has("别名：靠窗"), Has("啤酒2瓶"), Has("点错了"), Has("小王")));
    printers.jobs[0].Screenshot();
    dm.ini.Write("PrintSet", "TuiCaiHuLueFenLei", "酒水");
    EXPECT_EQ(used("0001"), "");
}

}  // namespace
}  // namespace mensaro
