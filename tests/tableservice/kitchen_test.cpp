/*
 * Tests the way of an order line to the kitchen printers below the windows: lines go into a queue,
 * a flush prints their tickets, and the database keeps what is still owed in xsc.isprint and in
 * the rows of xsc_dy. Two tills share one bill, so that one can return, delete or print lines that
 * wait in the other's queue. Faults are set in three places: a printer is broken, single tickets
 * are refused by content, or a chosen database statement fails. Most checks then count the tickets
 * of a dish and make sure that nothing stays owed.
 */
#include "support/restaurant.h"
#include "tableservice/ordering/line_changes.h"
#include "tableservice/ordering/returns_and_gifts.h"

namespace mensaro {
namespace {

using testing::AllOf;
using testing::Not;

// A till killed in the middle of printing.
struct TillDied {};

// The till's printers, but the tickets that `picked` chooses fail, or the till dies at them.
class PickyPrinters : public Printers {
public:
    enum Fault { Fails, Dies };
    PickyPrinters(std::shared_ptr<Printers> working, std::function<bool(const QString& html)> picked,
                  Fault fault = Fails)
        : working_(std::move(working)), picked_(std::move(picked)), fault_(fault) {}

    PrinterNames Names() const override { return working_->Names(); }
    void Print(const Printout& printout, const QString& printer) override {
        // Tickets are chosen by their content because two of them can go to the same printer,
        // where breaking the printer would stop both.
        if (!picked_(printout.html)) return working_->Print(printout, printer);
        // TillDied is not an Error, so code that handles a failed print by catching Error does not
        // see it, and the clean-up after a failure does not run, as when the process ends.
        if (fault_ == Dies) throw TillDied();
        throw Error("打印机卡纸：" + printer);
    }

private:
    // Shares ownership of the wrapped printers, which must live on after this object has taken
    // their place in the till.
    std::shared_ptr<Printers> working_;
    std::function<bool(const QString&)> picked_;
    Fault fault_;
};

class Kitchen : public ShopTest, public Restaurant {
protected:
    // The tests start with the tickets by category alone; PrintEverywhere or the test itself turns
    // on the whole order and the pass-on.
    Kitchen() : Restaurant(dm) { settings.FenChuDaYin = true; }

    QStringList PrintersUsed() {
        QStringList names;
        for (const TestPrinters::Job& job : printers.jobs) names << job.printer;
        return names;
    }
    // Spaces are removed so that the padding of the columns does not matter. An index past the
    // last job gives an empty text and a failed expectation instead of a crash.
    QString Ticket(int index) { return printers.jobs.value(index).Text().remove(' '); }

    // Every ticket kind on a printer of its own, and a second printer on the hot dishes.
    void PrintEverywhere() {
        // Both tills get the same settings, because a line owes what the till that orders it is
        // set to print.
        for (Txtsz1* till : {&settings, &other.Settings1}) {
            till->QuanBuDaYin = till->DaYinChuanCai = till->FenChuDaYin = true;
            till->QuanBuDaYinJi = "总单";
            till->ChuanCaiDaYinJi = "传菜";
        }
        db.Update("spfl", hot, {{"dyj2", "蒸箱"}});
    }
    // How many kitchen tickets of each printer named the dish, as "printer×count", in the order of the jobs.
    QStringList Reached(const QString& dish, TestPrinters& on) {
        QMap<QString, int> counts;
        // The map sorts by name, so the order of first appearance is kept beside it; a printer
        // that worked only at the second attempt comes later in the result.
        QStringList order;
        for (const TestPrinters::Job& job : on.jobs) {
            if (job.name != "后厨打印" || !job.Text().contains(dish)) continue;
            if (!order.contains(job.printer)) order << job.printer;
            ++counts[job.printer];
        }
        QStringList reached;
        for (const QString& printer : order) reached << printer + "×" + QString::number(counts[printer]);
        return reached;
    }
    QStringList Reached(const QString& dish) { return Reached(dish, printers); }
    int State(int line) { return db.Get("xsc", line).Int("isprint"); }
    // Until the end of the test, the tickets that `picked` chooses fail on this till, or it dies at them.
    void Pick(std::function<bool(const QString&)> picked, PickyPrinters::Fault fault = PickyPrinters::Fails) {
        // A second call wraps the first choice as well, so a test that picks again has to put the
        // working printers back before.
        dm.devices.printers = std::make_shared<PickyPrinters>(dm.devices.printers, std::move(picked), fault);
    }
    void PrintPending(KitchenQueue& queue, Tdm& till) {
        // Reads the waiting lines from the database at this moment, as the pending print does, and
        // sends whatever they still owe.
        queue.Append(PendingKitchenRows(till, bill));
        queue.Flush();
    }

    Txtsz1& settings = dm.Settings1;
    Till& other_till = AddTill();
    Tdm& other = other_till.dm;
    // Members are set up in the order they are declared, so the second till must stay above the
    // queue that works on it.
    KitchenQueue other_kitchen{other};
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
    // The held portion stays a line of its own on the ticket: 1 and 2 portions with the same
    // remark join to 3 for cooking now, and this one is printed as 1 on hold.
    SetLineState(dm, kitchen, Order(bill, chicken, 1, "微辣"), line_state::kHold);
    // Half a package halves its parts. It holds 2 bottles of beer, so the front desk gets 1 beside
    // the 3 ordered singly, and half a cucumber becomes 0.25. The whole order skips the drinks
    // category but still lists the beer as a part, as 2瓶x0.5.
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
    // The fish was ordered last, at the other table, yet its ticket comes first. The beer ticket
    // shows 4 bottles, 2 for each of the two packages.
    ASSERT_EQ(PrintersUsed(), QStringList({"热菜", "热菜", "凉菜", "前台"}));
    EXPECT_THAT(Ticket(0), AllOf(Has("餐台号：002"), Has("序号：1"), Has("清蒸鲈鱼")));
    EXPECT_THAT(Ticket(3), AllOf(Has("餐台号：001"), Has("序号：1"), Has("啤酒4瓶")));
}

TEST_P(Kitchen, OneTicketPerDishSendsAgainOnlyThePackagesTicketThatFailed) {
    // Both go to the package's printer: the package itself, and its rice on a ticket of its own.
    settings.FenChuDaYinFangShi = 0;
    db.Update("spfl", sets, {{"dyj", "套餐"}});
    db.Insert("dbspmx", {{"spid", set_meal}, {"mxid", AddDish("米饭", sets, 2)}, {"shuliang", 1}});
    // Kept to be put back in each round, since Pick leaves its wrapper in the till.
    const std::shared_ptr<Printers> working = dm.devices.printers;
    for (const QString failing : {"双人套餐", "米饭"}) {
        SCOPED_TRACE(failing.toStdString());
        printers.jobs.clear();
        Pick([failing](const QString& html) { return html.contains(failing); });
        Order(bill, set_meal);
        EXPECT_REFUSED(kitchen.Flush(), "套餐没有收到：" + failing);
        dm.devices.printers = working;
        // The ticket that did print for the package must not come again, although it went to the
        // same printer and belongs to the same line as the one that failed.
        PrintPending(kitchen, dm);
        EXPECT_EQ(Reached("双人套餐"), QStringList{"套餐×1"});
        EXPECT_EQ(Reached("米饭"), QStringList{"套餐×1"});
        EXPECT_EQ(Reached("宫保鸡丁"), QStringList{"热菜×1"});
        EXPECT_EQ(Count("xsc_dy") + Count("xsc", "isprint <> 0"), 0);
    }
}

TEST_P(Kitchen, ADeadPrinterOrAMissingTemplateLosesNoDish) {
    printers.broken = {"热菜"};
    const int meal = Order(bill, set_meal, 1, "少盐");
    Order(bill, beer);
    EXPECT_REFUSED(kitchen.Flush(), "后厨打印失败");
    EXPECT_EQ(PrintersUsed(), QStringList({"前台", "凉菜"}));
    // One failed ticket keeps the whole package waiting, while the beer ordered beside it is done.
    EXPECT_EQ(Ints(db.OpenQuery("select id from xsc where isprint <> 0"), "id"), QList<int>{meal});

    printers.broken.clear();
    printers.jobs.clear();
    const QString path = dm.TemplatePath("后厨打印");
    // Without the template no ticket can be made at all, which is another way to fail than a dead
    // printer. The table has to stay among the unprinted ones on the map.
    QFile::rename(path, path + ".away");
    kitchen.Append(PendingKitchenRows(dm, bill));
    EXPECT_REFUSED(kitchen.Flush(), "后厨打印.fr3");
    EXPECT_EQ(LoadTables(dm, {}, MapMode::Unprinted).size(), 1);

    QFile::rename(path + ".away", path);
    kitchen.Append(PendingKitchenRows(dm, bill));
    kitchen.Flush();
    // The remark given to the package is printed with its part.
    EXPECT_THAT(Ticket(0), AllOf(Has("宫保鸡丁"), Has("(少盐)")));
    EXPECT_EQ(Count("xsc", "isprint <> 0"), 0);
}

TEST_P(Kitchen, EachLineOwesEachOfItsPrintersOneTicketUntilItHasPrinted) {
    PrintEverywhere();
    const int chicken_line = Order(bill, chicken);
    const int cucumber_line = Order(bill, cucumber);
    const int package = Order(bill, set_meal);
    // Chicken owes the whole order, the pass-on and two hot printers; cucumber the first two and
    // the cold kitchen; the package the first two, both hot printers, the cold kitchen and the
    // front desk.
    EXPECT_EQ(Count("xsc_dy"), 4 + 3 + 6);  // the package also owes the kitchens of its parts
    // Kind 3 is the ticket for a category's first printer: hot, cold and front desk here. The
    // second hot printer has kind 4 and is not counted.
    EXPECT_EQ(Count("xsc_dy", QString("xsc_id = %1 and leixing = 3").arg(package)), 3);
    EXPECT_EQ(State(chicken_line), kitchen_due::kOnItsWay);
    EXPECT_EQ(LoadTables(dm, {}, MapMode::Unprinted).size(), 1);

    printers.broken = {"总单", "蒸箱"};
    const QString failure = Thrown([&] { kitchen.Flush(); });
    EXPECT_THAT(failure, AllOf(Has("总单没有收到：宫保鸡丁、拍黄瓜、双人套餐"), Has("蒸箱没有收到：宫保鸡丁"),
                               Not(Has("传菜没有")), Has("打印未打印菜品")));
    // All three lines still miss the whole order, and the chicken and the package miss 蒸箱. The
    // tickets that printed were taken off one by one.
    EXPECT_EQ(Count("xsc_dy"), 3 + 2);
    EXPECT_EQ(State(cucumber_line), kitchen_due::kListed);

    printers.broken = {"蒸箱"};
    EXPECT_REFUSED(PrintPending(kitchen, dm), "蒸箱没有收到：宫保鸡丁");
    EXPECT_EQ(Count("xsc_dy"), 2);
    printers.broken.clear();
    PrintPending(kitchen, dm);
    EXPECT_EQ(Count("xsc_dy") + Count("xsc", "isprint <> 0"), 0);
    // The order tells the story: 总单 came with the first pending print, 蒸箱 with the second.
    EXPECT_EQ(Reached("宫保鸡丁"), QStringList({"传菜×1", "热菜×1", "总单×1", "蒸箱×1"}));
    EXPECT_EQ(Reached("拍黄瓜"), QStringList({"传菜×1", "凉菜×1", "总单×1"}));
    EXPECT_EQ(Reached("啤酒"), QStringList({"前台×1"}));
    EXPECT_EQ(LoadTables(dm, {}, MapMode::Unprinted).size(), 0);
}

TEST_P(Kitchen, ALineThatOwesEverythingOwesWhatTheSettingsAskWhenItPrints) {
    dm.ini.Write("PrintMain", "isprint", 0);
    const int line = Order(bill, chicken);
    EXPECT_EQ(State(line), kitchen_due::kEverything);
    // No single tickets are written down while everything is owed. The printers set up after this
    // order therefore still count, and the list appears when the first print fails in part.
    EXPECT_EQ(Count("xsc_dy"), 0);
    PrintEverywhere();
    printers.broken = {"热菜"};
    EXPECT_REFUSED(PrintPending(kitchen, dm), "热菜没有收到：宫保鸡丁");
    EXPECT_EQ(Ints(db.OpenQuery("select leixing from xsc_dy"), "leixing"), QList<int>{3});
    printers.broken.clear();
    PrintPending(kitchen, dm);
    EXPECT_EQ(Reached("宫保鸡丁"), QStringList({"总单×1", "传菜×1", "蒸箱×1", "热菜×1"}));
    EXPECT_EQ(State(line), kitchen_due::kNone);
}

TEST_P(Kitchen, AnotherTillsReturnOrDeletionBeforeTheFlushIsNotCooked) {
    PrintEverywhere();
    const int returned = Order(bill, chicken);
    const int deleted = Order(bill, fish);
    const int halved = Order(bill, cucumber, 2, "少辣");
    // All three changes happen after the lines entered this till's queue. The flush must go by
    // what the database says now: the cucumber prints as 2 - 1 = 1 portion with the new remark,
    // and the other two do not print.
    ReturnDish(other, other_kitchen, returned, 1, "");
    DeleteOrderLine(other, other_kitchen, deleted);
    ReturnDish(other, other_kitchen, halved, 1, "");
    db.Update("xsc", halved, {{"bz", "不要辣"}});
    kitchen.Flush();
    EXPECT_EQ(Reached("宫保鸡丁") + Reached("鲈鱼"), QStringList());
    EXPECT_THAT(Ticket(0), AllOf(Has("拍黄瓜(不要辣)1份"), Not(Has("少辣"))));
    EXPECT_EQ(Count("xsc_dy") + Count("xsc", "isprint <> 0"), 0);
}

TEST_P(Kitchen, TwoTillsNeverPrintTheSamePendingLine) {
    dm.ini.Write("PrintMain", "isprint", 0);
    Order(bill, chicken);
    PrintEverywhere();
    printers.broken = {"蒸箱"};
    EXPECT_REFUSED(PrintPending(kitchen, dm), "蒸箱");
    printers.broken.clear();

    // The other till reads the waiting line before this one prints it, and flushes afterwards. It
    // must notice that the line has been dealt with, although its queue still holds it.
    other_kitchen.Append(PendingKitchenRows(other, bill));
    PrintPending(kitchen, dm);
    other_kitchen.Flush();
    EXPECT_EQ(Reached("宫保鸡丁"), QStringList({"总单×1", "传菜×1", "热菜×1", "蒸箱×1"}));
    EXPECT_EQ(other_till.printers.jobs.size(), 0);
}

TEST_P(Kitchen, AReprintLeavesAnotherTillsVisitAloneAndTakesOffWhatItPrinted) {
    PrintEverywhere();
    const int pending = Order(bill, chicken);
    printers.broken = {"蒸箱", "总单"};
    EXPECT_REFUSED(kitchen.Flush(), "蒸箱");
    printers.broken.clear();
    const NewOrderLine visit = {.xs_id = bill, .sp_id = cucumber, .shuliang = 1, .ck_id = warehouse};
    const int visiting = OrderDish(other, other_kitchen, visit).Id();

    ReprintToKitchen(dm, kitchen, db.Get("xsc", pending), LineScope::Bill);
    EXPECT_EQ(Reached("拍黄瓜"), QStringList());
    // The reprint repeats the pass-on and the hot ticket and delivers the whole order that was
    // missing. It does not go to the second hot printer, so the ticket of kind 4 stays owed.
    EXPECT_EQ(Reached("宫保鸡丁"), QStringList({"传菜×2", "热菜×2", "总单×1"}));
    EXPECT_EQ(Ints(db.OpenQuery("select leixing from xsc_dy where xsc_id = ?", {pending}), "leixing"),
              QList<int>{4});
    EXPECT_REFUSED(ReprintToKitchen(dm, kitchen, db.Get("xsc", visiting), LineScope::Line), "还没有送到厨房");
    // The refused reprint has left the other till's line as it was: the till can still delete it,
    // and its queue then prints nothing.
    DeleteOrderLine(other, other_kitchen, visiting);
    other_kitchen.Flush();
    EXPECT_EQ(other_till.printers.jobs.size(), 0);
}

TEST_P(Kitchen, ADatabaseErrorWhileMarkingSaysWhatPrintedAndReprintsNothing) {
    PrintEverywhere();
    const int line = Order(bill, cucumber);
    // The first removal, for the whole order, goes through; the one after the pass-on ticket
    // fails.
    till.FailAt("delete from xsc_dy", 1);
    const QString failure = Thrown([&] { kitchen.Flush(); });
    EXPECT_THAT(failure, AllOf(Has("传菜已经打印了 拍黄瓜，但没能记下"), Has("不要再打印到这台打印机")));
    EXPECT_EQ(State(line), kitchen_due::kPrinting);  // in the hold list, for the cashier to decide
    kitchen.Flush();                                 // as a click on the map does
    // The cold kitchen's ticket still went out after the error, and the second flush added none.
    EXPECT_EQ(PrintersUsed(), QStringList({"总单", "传菜", "凉菜"}));
    EXPECT_TRUE(kitchen_due::InHand(PendingKitchenRows(dm, bill).value(0).isprint));
}

TEST_P(Kitchen, ALineThatCouldNotBeClaimedWaitsInTheHoldListAsTheMessageSays) {
    PrintEverywhere();
    const int line = Order(bill, cucumber);
    // Lines are claimed before anything prints, so when the claim fails there is no ticket in
    // doubt and the dish can be sent again in full.
    till.FailAt("update xsc set isprint");
    EXPECT_THAT(Thrown([&] { kitchen.Flush(); }),
                AllOf(Has("没有送到厨房的菜品：拍黄瓜"), Has("暂不打印列表中，请把它们移到打印列表")));
    EXPECT_TRUE(kitchen_due::InHand(State(line)));
    EXPECT_EQ(printers.jobs.size(), 0);
    PrintPending(kitchen, dm);  // moved over, as the cashier is told
    EXPECT_EQ(Reached("拍黄瓜"), QStringList({"总单×1", "传菜×1", "凉菜×1"}));
}

TEST_P(Kitchen, AFailedReprintIsSentAgainOnlyToThePrinterThatFailed) {
    PrintEverywhere();
    const int line = Order(bill, cucumber);
    kitchen.Flush();
    printers.broken = {"凉菜"};
    EXPECT_REFUSED(ReprintToKitchen(dm, kitchen, db.Get("xsc", line), LineScope::Bill),
                   "凉菜没有收到：拍黄瓜");
    // The line was fully printed before. The failed reprint makes it owe again, but just the
    // ticket that did not come out.
    EXPECT_EQ(PrintersOwed(dm, {{line, State(line)}}).value(line), "凉菜");
    printers.broken.clear();
    PrintPending(kitchen, dm);
    // The cold kitchen's second ticket is from the pending print, the other two from the reprint
    // itself.
    EXPECT_EQ(Reached("拍黄瓜"), QStringList({"总单×2", "传菜×2", "凉菜×2"}));
    EXPECT_EQ(Count("xsc_dy") + Count("xsc", "isprint <> 0"), 0);
}

TEST_P(Kitchen, AReprintThatCouldNotBeWrittenDownHoldsTheLineBack) {
    PrintEverywhere();
    const int line = Order(bill, chicken);
    printers.broken = {"热菜"};
    EXPECT_REFUSED(kitchen.Flush(), "热菜没有收到：宫保鸡丁");
    printers.broken.clear();
    till.FailAt("delete from xsc_dy", 2);  // the whole-order, the pass-on, then the hot dishes' ticket
    const QString said = Thrown([&] { ReprintToKitchen(dm, kitchen, db.Get("xsc", line), LineScope::Line); });
    EXPECT_THAT(said,
                AllOf(Has("补打的后厨单已经打印，但没能全部记下"), Has("热菜已经打印了 宫保鸡丁，但没能记下"),
                      Has("暂不打印列表"), Not(Has("失败")), Not(Has("请用“打印未打印菜品”补打"))));
    EXPECT_EQ(State(line), kitchen_due::kPrinting);
    kitchen.Flush();
    // The hot kitchen has one ticket, because its first attempt failed and the reprint delivered
    // it. The line stays marked as printing, so neither the flush nor a pending row may send it
    // again unasked.
    EXPECT_EQ(Reached("宫保鸡丁"), QStringList({"总单×2", "传菜×2", "蒸箱×1", "热菜×1"}));
}

TEST_P(Kitchen, ReprintsAndPendingPrintsSkipReturnedLines) {
    dm.ini.Write("PrintMain", "isprint", 0);
    const Row line = db.Get("xsc", Order(bill, chicken, 1, "微辣"));
    ReturnDish(dm, kitchen, Order(bill, fish), 1, "");
    Order(bill, cucumber);
    EXPECT_TRUE(kitchen.IsEmpty());
    // Three lines were ordered and one was returned; the chicken and the cucumber remain.
    EXPECT_EQ(PendingKitchenRows(dm, bill).size(), 2);

    ReprintToKitchen(dm, kitchen, line, LineScope::Category);
    ReprintToKitchen(dm, kitchen, line, LineScope::Bill);
    EXPECT_EQ(PrintersUsed(), QStringList({"热菜", "热菜", "凉菜"}));
    EXPECT_THAT(Ticket(1), AllOf(Has("宫保鸡丁"), Has("序号：2"), Not(Has("鲈鱼")), Not(Has("微辣"))));
    // The fish was ordered straight after the chicken, so its line has the next id.
    EXPECT_REFUSED(ReprintToKitchen(dm, kitchen, db.Get("xsc", line.Id() + 1), LineScope::Line), "已经退菜");
    // Seating guests in the room adds a system line to the new bill, and it is the last one in the
    // table.
    Seat(room);
    EXPECT_REFUSED(ReprintToKitchen(dm, kitchen, Last("xsc"), LineScope::Line), "不能打印系统商品");
}

TEST_P(Kitchen, AReturnSlipGoesToThePrintersChosenThatHadTheDishAndIsSentAgainWhenItFails) {
    settings.TuiCaiDaYinJi = "退菜";
    settings.ChuanCaiDaYinJi = "传菜";
    settings.QuanBuDaYinJi = "总单";
    const int id = Order(bill, beer, 6);
    kitchen.Flush();
    const auto used = [&](const QString& choice, int count = 1) {
        settings.TuiCaiDaYinLeiXing = choice;
        printers.jobs.clear();
        // The slip is a step of its own after the return is booked, so a printer that fails here
        // does not undo the return.
        PrintReturnSlip(dm, ReturnDish(dm, kitchen, id, count, "点错了"));
        return PrintersUsed().join(' ');
    };
    EXPECT_EQ(used("1111", 2), "退菜 前台 传菜 总单");
    EXPECT_THAT(Ticket(0),
                AllOf(Has("餐台号：001"), Has("别名：靠窗"), Has("啤酒2瓶"), Has("点错了"), Has("小王")));
    printers.jobs[0].Screenshot();
    // The choice is read by position and may be short: the first digit stands for the return
    // printer, the second for the kitchen of the dish.
    EXPECT_EQ(used("01"), "前台");
    dm.ini.Write("PrintSet", "TuiCaiHuLueFenLei", "酒水");
    EXPECT_EQ(used("0001"), "");

    printers.broken = {"前台"};
    EXPECT_REFUSED(used("1100"), "前台没有收到：啤酒 1瓶");
    // Returning part of a line makes a new line for the returned portion, and the slip is owed by
    // that one.
    const int returned = Last("xsc").Id();
    EXPECT_TRUE(OwesReturnSlip(dm, returned));
    printers.broken.clear();
    printers.jobs.clear();
    // The return printer had its slip at the first attempt, so only the front desk gets this one.
    PrintReturnSlip(dm, ReturnSlipOf(dm, returned));
    EXPECT_EQ(PrintersUsed(), QStringList{"前台"});
    EXPECT_THAT(Ticket(0), AllOf(Has("啤酒1瓶"), Has("点错了")));
    EXPECT_FALSE(OwesReturnSlip(dm, returned));

    // A kitchen that never had the dish is not told to stop cooking it.
    const int more = Order(bill, cucumber, 2);
    printers.broken = {"凉菜"};
    EXPECT_REFUSED(kitchen.Flush(), "凉菜");
    printers.broken.clear();
    printers.jobs.clear();
    settings.TuiCaiDaYinLeiXing = "0100";
    PrintReturnSlip(dm, ReturnDish(dm, kitchen, more, 1, ""));
    EXPECT_EQ(PrintersUsed(), QStringList());
    PrintPending(kitchen, dm);
    // The pending print sends what is left, 2 - 1 = 1 portion, so the kitchen cooks the right
    // number without a slip.
    EXPECT_THAT(Ticket(0), Has("拍黄瓜1份"));

    // A slip that printed but could not be written down is not said to have failed.
    settings.TuiCaiDaYinLeiXing = "1000";
    const ReturnSlip slip = ReturnDish(dm, kitchen, id, 1, "");
    till.FailAt("delete from xsc_dy where id");
    EXPECT_THAT(Thrown([&] { PrintReturnSlip(dm, slip); }),
                AllOf(Has("已经退菜，退菜单也已经打印，但没能记下\n退菜已经打印了退菜单 啤酒 1瓶"),
                      Has("“补打退菜单”会再打印一次"), Not(Has("失败"))));
}

TEST_P(Kitchen, AReturnSlipOfATillThatDiedBeforeItPrintedCanBeSentAgain) {
    settings.TuiCaiDaYinJi = other.Settings1.TuiCaiDaYinJi = "退菜";
    settings.TuiCaiDaYinLeiXing = other.Settings1.TuiCaiDaYinLeiXing = "1000";
    const int id = Order(bill, beer, 2);
    kitchen.Flush();
    printers.jobs.clear();
    // Both bottles are returned, so no line is split off and the slip belongs to the original line
    // id.
    const ReturnSlip slip = ReturnDish(dm, kitchen, id, 2, "点错了");
    Pick([](const QString&) { return true; }, PickyPrinters::Dies);
    // The line was claimed before the print began, and nothing releases it when the till dies, so
    // the slip is still on record as owed.
    EXPECT_THROW(PrintReturnSlip(dm, slip), TillDied);

    // Another till sees it claimed: it does not print it along with a slip of its own, but the cashier
    // sends it again.
    PrintReturnSlip(other, slip);
    EXPECT_EQ(other_till.printers.jobs.size(), 0);
    ASSERT_TRUE(OwesReturnSlip(other, id));
    PrintReturnSlip(other, ReturnSlipOf(other, id));
    ASSERT_EQ(other_till.printers.jobs.size(), 1);
    EXPECT_EQ(other_till.printers.jobs[0].printer, "退菜");
    EXPECT_THAT(other_till.printers.jobs[0].Text().remove(' '), AllOf(Has("啤酒2瓶"), Has("点错了")));
    EXPECT_FALSE(OwesReturnSlip(other, id));
    EXPECT_EQ(printers.jobs.size(), 0);
}

}  // namespace
}  // namespace mensaro
