// Printers that fail while the head waiter works as the messages say: every dish reaches each of its printers
// exactly once.
#include <QMessageBox>

#include "support/driver.h"
#include "support/restaurant.h"
#include "tableservice/map/ui/cell_grid.h"
#include "tableservice/map/ui/main_window.h"
#include "tableservice/ordering/line_changes.h"
#include "tableservice/ordering/returns_and_gifts.h"

namespace mensaro {
namespace {

using testing::AllOf;
using testing::Not;
using Printed = QMap<QString, QMap<QString, int>>;  // dish, printer, tickets

// One case of the big test below. The entries of `broken` are used up in order, one for each visit
// and then one for each pending print, and the flags are given by position in kFaults.
struct Faults {
    const char* name;
    // Broken at the visit's close, then at each pending print in turn; working after the last.
    QList<QStringList> broken;
    bool two_visits = false;
    bool per_dish = false;  // one ticket per dish instead of one per category
    bool hold = false;      // the first pending print holds the cucumber back
};

const QStringList kEveryPrinter = {"总单", "传菜", "热菜", "蒸箱", "凉菜", "前台"};

// The case that fails again breaks 热菜 and 总单 only after their tickets have printed, so those
// faults must change nothing: just 蒸箱 is still owed, and it gets its tickets at the second pending
// print.
const QList<Faults> kFaults = {
    {"whole order", {{"总单"}}},
    {"pass-on", {{"传菜"}}},
    {"category", {{"热菜"}}},
    {"second category printer", {{"蒸箱"}}},
    {"whole order and pass-on", {{"总单", "传菜"}}},
    {"both category printers", {{"热菜", "蒸箱"}}},
    {"whole order and category", {{"总单", "热菜"}}},
    {"pass-on and second", {{"传菜", "蒸箱"}}},
    {"whole order and second", {{"总单", "蒸箱"}}},
    {"pass-on and category", {{"传菜", "热菜"}}},
    {"all of them", {kEveryPrinter}},
    {"fails, comes back, fails again", {{"蒸箱"}, {"蒸箱", "热菜"}, {"总单"}}},
    {"two visits", {{"热菜"}, {"总单"}}, true},
    {"one ticket per dish", {{"热菜", "凉菜"}}, false, true},
    {"hold list", {{"凉菜"}}, false, false, true},
};

class KitchenFaults : public ShopWindowTest, public Restaurant {
protected:
    // Clicks the table in cell `cell` of the open main window's map.
    void ClickTable(int cell = 0) {
        auto& cells = Find<CellGrid>("Mgrid1");
        ClickAt(cells.viewport(), cells.CellRect(cell).center());
    }
    // Seats table 1 and clicks it in the main window's map; the answer is its bill.
    int SeatAtTheMap() {
        // The bill is made before the window opens, so the map already shows the table as taken
        // when it is clicked.
        const int bill = Seat(table1);
        Open<TMain_frm>(dm);
        ClickTable();
        return bill;
    }
    // Another till, with this one's print settings.
    Till& SecondTill() {
        Till& other = AddTill();
        // Which tickets a line owes depends on the settings of the till that orders it, so both
        // tills must agree for the expected printers to hold.
        other.dm.Settings1 = dm.Settings1;
        return other;
    }

    KitchenFaults() : Restaurant(dm) {
        Txtsz1& settings = dm.Settings1;
        settings.QuanBuDaYin = settings.DaYinChuanCai = settings.FenChuDaYin = true;
        settings.QuanBuDaYinJi = "总单";
        settings.ChuanCaiDaYinJi = "传菜";
        // Gives the hot dishes a second printer, so chicken, fish and the pork in the package each
        // owe tickets to 热菜 and 蒸箱.
        db.Update("spfl", hot, {{"dyj2", "蒸箱"}});
        const int pork = AddDish("小炒肉", hot, 30);
        const int fungus = AddDish("凉拌木耳", cold, 16);
        const int lunch = AddDish("商务套餐", sets, 40, {{"danwei", "套"}, {"sfdb", 1}});
        // The package has one part from the hot and one from the cold category, so its single line
        // waits for several kitchens at once.
        db.Insert("dbspmx", {{"spid", lunch}, {"mxid", pork}, {"shuliang", 1}});
        db.Insert("dbspmx", {{"spid", lunch}, {"mxid", fungus}, {"shuliang", 1}});
    }

    // Each dish of a visit, with the printers that must have it.
    static QMap<QString, QStringList> Expected(bool two_visits) {
        // The package is named on the whole order and the pass-on ticket, its parts on the tickets
        // of the kitchens that cook them. That is why the pork and the fungus have no 总单 or 传菜
        // here.
        QMap<QString, QStringList> expected = {{"宫保鸡丁", {"总单", "传菜", "热菜", "蒸箱"}},
                                               {"拍黄瓜", {"总单", "传菜", "凉菜"}},
                                               {"商务套餐", {"总单", "传菜"}},
                                               {"小炒肉", {"热菜", "蒸箱"}},
                                               {"凉拌木耳", {"凉菜"}}};
        if (two_visits) expected["清蒸鲈鱼"] = {"总单", "传菜", "热菜", "蒸箱"};
        return expected;
    }

    // Adds to `printed` instead of replacing it, so calls for two tills give a common count. A
    // ticket counts once for a dish whose name it contains, even if the name stands there twice;
    // no dish name passed in may be part of another.
    void Tally(const TestPrinters& on, const QStringList& dishes, Printed& printed) {
        for (const TestPrinters::Job& job : on.jobs) {
            if (job.name != "后厨打印") continue;
            const QString text = job.Text();
            for (const QString& dish : dishes) {
                if (text.contains(dish)) ++printed[dish][job.printer];
            }
        }
    }

    // Whether a printer is broken that the visit's lines, or else the others, still wait for.
    bool WillFail(int bill, bool visit) {
        // Asks the database what is owed at this moment, so it has to run before the click that
        // prints. PrintersOwed gives the names for a line joined by spaces: with "热菜 蒸箱" owed and
        // 蒸箱 broken the answer is true.
        QList<std::pair<int, int>> seen;
        for (const Row& line :
             db.OpenQuery("select id, isprint from xsc where xs_id = ? and isprint <> 0", {bill})) {
            // With `visit` set, this keeps the lines still in hand, which are those of the visit
            // being closed; without it, the lines left over from earlier failures.
            if (kitchen_due::InHand(line.Int("isprint")) == visit)
                seen << std::pair{line.Id(), line.Int("isprint")};
        }
        for (const QString& names : PrintersOwed(dm, seen)) {
            for (const QString& name : names.split(' ')) {
                if (printers.broken.contains(name)) return true;
            }
        }
        return false;
    }

    void Visit(int bill, const QString& dishes) {
        Press(Qt::Key_F2);
        TypeText(dishes);
        // The dishes typed are already lines in the database here, before OK, and OK sends them to
        // the kitchen.
        const bool fails = WillFail(bill, true);
        Click("确定");
        // The message has to be answered when it is due, or it would stay on top and take the next
        // click.
        if (fails) ExpectMessage("没有收到");
    }

    // Opens the pending print from the line of this dish.
    void OpenPending(const QString& dish) {
        ClickItem("lines", dish);
        OpenPopup("lines");
        ChooseMenu("打印未打印菜品");
    }

    void PrintPending(int bill, const QString& dish, bool hold) {
        OpenPending(dish);
        // The double click moves the cucumber out of the print list. WillFail does not know about
        // that and would still count it, which does no harm in kFaults: in the case that holds a
        // dish back all printers work again by then.
        if (hold) {
            DoubleClickItem("to_print", "拍黄瓜");
            Screenshot();
        }
        const bool fails = WillFail(bill, false);
        Click("确定");
        if (fails) ExpectMessage("没有收到");
    }
};
ON_BOTH_ENGINES(KitchenFaults);

TEST_P(KitchenFaults, EveryDishReachesEachOfItsPrintersExactlyOnce) {
    QList<int> bills;
    for (qsizetype i = 0; i < kFaults.size(); ++i) {
        // All bills exist before the main window opens, in the order of the cases, because a case
        // finds its table by position: case 0 is cell 4, case 1 is cell 5.
        bills << Seat(AddTable(QString("S%1").arg(i + 1, 2, 10, QChar('0')), "", hall));
    }
    Open<TMain_frm>(dm);
    const int first_cell = 4;  // after the restaurant's own tables

    for (qsizetype i = 0; i < kFaults.size(); ++i) {
        const Faults& faults = kFaults[i];
        SCOPED_TRACE(faults.name);
        dm.Settings1.FenChuDaYinFangShi = faults.per_dish ? 0 : -1;
        // Forgets the tickets of the case before, which name the same dishes.
        printers.jobs.clear();
        const int bill = bills[i];
        ClickTable(first_cell + int(i));

        QList<QStringList> broken = faults.broken;
        // Once the list is used up all printers work. For the two visits that means 热菜 is broken
        // at the first, 总单 at the second, and nothing at the pending print.
        const auto next = [&] { printers.broken = broken.isEmpty() ? QStringList() : broken.takeFirst(); };
        next();
        Visit(bill, "gbjd\nphg\nswtc\n");
        if (faults.two_visits) {
            next();
            Visit(bill, "qzly\n");
        }
        bool hold = faults.hold;
        // Goes on until no line of the bill is waiting. The limit ends the test when a ticket
        // stays owed for good; `hold` is true for the first round only, so a dish held back goes
        // out in a later one.
        for (int attempt = 0; Count("xsc", QString("xs_id = %1 and isprint <> 0").arg(bill)) > 0; ++attempt) {
            ASSERT_LT(attempt, 6);
            next();
            PrintPending(bill, "宫保鸡丁", std::exchange(hold, false));
        }

        Printed printed;
        const QMap<QString, QStringList> expected = Expected(faults.two_visits);
        Tally(printers, expected.keys(), printed);
        for (auto dish = expected.cbegin(); dish != expected.cend(); ++dish) {
            QMap<QString, int> once;
            for (const QString& printer : dish.value()) once[printer] = 1;
            // Comparing whole maps finds a missing ticket, a second one and one on a printer that
            // should not have the dish.
            EXPECT_EQ(printed.value(dish.key()), once) << dish.key().toStdString();
        }
    }
    EXPECT_EQ(Count("xsc_dy"), 0);
}

TEST_P(KitchenFaults, AnotherTillsLiveVisitWaitsInTheHoldList) {
    Till& other = SecondTill();
    KitchenQueue its_queue(other.dm);
    const int bill = SeatAtTheMap();
    printers.broken = {"凉菜"};
    Visit(bill, "gbjd\nphg\n");
    // Left in the other till's queue without a flush, so its visit is still going on when this
    // till opens the pending print.
    OrderDish(other.dm, its_queue, {.xs_id = bill, .sp_id = fish, .shuliang = 1, .ck_id = warehouse});

    printers.broken.clear();
    OpenPending("宫保鸡丁");
    EXPECT_EQ(Cells("sp_mingcheng", "to_print"), QStringList{"拍黄瓜"});
    EXPECT_EQ(Cells("dyj", "to_print"), QStringList{"凉菜"});
    EXPECT_EQ(Cells("sp_mingcheng", "held"), QStringList{"清蒸鲈鱼"});
    Screenshot();
    Click("确定");
    // The other till prints its fish itself, after this one has finished; the tallies of both
    // tills together must still come to one ticket for each printer.
    its_queue.Flush();

    Printed printed;
    Tally(printers, {"拍黄瓜", "清蒸鲈鱼"}, printed);
    Tally(other.printers, {"拍黄瓜", "清蒸鲈鱼"}, printed);
    EXPECT_EQ(printed["拍黄瓜"], (QMap<QString, int>{{"总单", 1}, {"传菜", 1}, {"凉菜", 1}}));
    EXPECT_EQ(printed["清蒸鲈鱼"], (QMap<QString, int>{{"总单", 1}, {"传菜", 1}, {"热菜", 1}, {"蒸箱", 1}}));
}

TEST_P(KitchenFaults, APrintedTicketThatCouldNotBeWrittenDownIsNotSentAgain) {
    const int bill = SeatAtTheMap();
    till.FailAt("delete from xsc_dy", 1);  // the pass-on ticket prints, and is not taken off
    Press(Qt::Key_F2);
    TypeText("phg\n");
    Click("确定");
    const QString said = qobject_cast<QMessageBox*>(Top())->text();
    EXPECT_THAT(said, AllOf(Has("传菜已经打印了 拍黄瓜，但没能记下"), Has("暂不打印列表中，不要再打印"),
                            Not(Has("失败")), Not(Has("补打"))));
    ExpectMessage("不要再打印");
    // 总单, 传菜 and 凉菜: the write that failed after the second ticket did not keep the third from
    // printing.
    EXPECT_EQ(printers.jobs.size(), 3);

    // Clicking the table again must not send the doubtful ticket a second time.
    ClickTable();
    EXPECT_EQ(printers.jobs.size(), 3);
    OpenPending("拍黄瓜");
    EXPECT_EQ(Cells("sp_mingcheng", "to_print"), QStringList());
    EXPECT_EQ(Cells("sp_mingcheng", "held"), QStringList{"拍黄瓜"});
    EXPECT_EQ(Cells("dyj", "held"), QStringList{"传菜"});
    Screenshot("_printed_unrecorded");
    // Leaving without printing changes nothing: the line keeps waiting until the cashier decides
    // about it.
    Click("取消");
    EXPECT_EQ(printers.jobs.size(), 3);
    EXPECT_EQ(Count("xsc", QString("xs_id = %1 and isprint <> 0").arg(bill)), 1);
}

TEST_P(KitchenFaults, AReturnedLineIsNotReprintedAndTheCashierIsToldWhy) {
    const int bill = Seat(table1);
    const int line =
        OrderDish(dm, kitchen, {.xs_id = bill, .sp_id = cucumber, .shuliang = 1, .ck_id = warehouse}).Id();
    kitchen.Flush();
    ReturnDish(dm, kitchen, line, 1, "点错了");
    // Drops the first ticket and whatever the return printed, so the count of 0 at the end is
    // about the reprint alone.
    printers.jobs.clear();
    Open<TMain_frm>(dm);
    ClickTable();
    ClickItem("lines", "拍黄瓜");
    OpenPopup("lines");
    ChooseMenu("补打单个商品到后厨");
    ExpectMessage("拍黄瓜 已经退菜，厨房不用再做，不能补打");
    EXPECT_EQ(printers.jobs.size(), 0);
}

TEST_P(KitchenFaults, AWholeBillReprintLeavesAnotherTillsVisitToIt) {
    Till& other = SecondTill();
    KitchenQueue its_queue(other.dm);
    const int bill = SeatAtTheMap();
    Visit(bill, "phg\n");
    const int fish_line =
        OrderDish(other.dm, its_queue, {.xs_id = bill, .sp_id = fish, .shuliang = 1, .ck_id = warehouse})
            .Id();
    OrderDish(other.dm, its_queue, {.xs_id = bill, .sp_id = chicken, .shuliang = 1, .ck_id = warehouse});
    // The cucumber's first tickets are forgotten here, so the single ones counted below come from
    // the reprint.
    printers.jobs.clear();

    // This till reprints the whole bill: the cucumber again, the other till's dishes not.
    ClickTable();
    ClickItem("lines", "拍黄瓜");
    OpenPopup("lines");
    ChooseMenu("补打整个单子到厨房");
    ClickItem("lines", "清蒸鲈鱼");
    OpenPopup("lines");
    ChooseMenu("补打单个商品到后厨");
    ExpectMessage("清蒸鲈鱼 正在点菜或正在打印，还没有送到厨房，不能补打");

    // The visit takes the fish back and keeps the chicken.
    DeleteOrderLine(other.dm, its_queue, fish_line);
    its_queue.Flush();
    Printed printed;
    Tally(printers, {"拍黄瓜", "清蒸鲈鱼", "宫保鸡丁"}, printed);
    Tally(other.printers, {"拍黄瓜", "清蒸鲈鱼", "宫保鸡丁"}, printed);
    EXPECT_EQ(printed["拍黄瓜"], (QMap<QString, int>{{"总单", 1}, {"传菜", 1}, {"凉菜", 1}}));
    EXPECT_EQ(printed["清蒸鲈鱼"], (QMap<QString, int>{}));
    EXPECT_EQ(printed["宫保鸡丁"], (QMap<QString, int>{{"总单", 1}, {"传菜", 1}, {"热菜", 1}, {"蒸箱", 1}}));
    EXPECT_EQ(Count("xsc", "isprint <> 0") + Count("xsc_dy"), 0);
}

TEST_P(KitchenFaults, APackageThatWaitsForOneOfItsPartsNamesIt) {
    const int bill = SeatAtTheMap();
    printers.broken = {"凉菜"};
    Visit(bill, "swtc\n");
    printers.broken.clear();
    OpenPending("商务套餐");
    EXPECT_EQ(Cells("sp_mingcheng", "to_print"), QStringList{"凉拌木耳（商务套餐）"});
    EXPECT_EQ(Cells("dyj", "to_print"), QStringList{"凉菜"});
    Screenshot();
    Click("确定");
    Printed printed;
    // The pork was printed when the visit closed and must not come again with the fungus, although
    // both belong to the same line.
    Tally(printers, {"凉拌木耳", "小炒肉"}, printed);
    EXPECT_EQ(printed["凉拌木耳"], (QMap<QString, int>{{"凉菜", 1}}));
    EXPECT_EQ(printed["小炒肉"], (QMap<QString, int>{{"热菜", 1}, {"蒸箱", 1}}));
    EXPECT_EQ(Count("xsc_dy"), 0);
}

// The parts of a package that cook apart are named with the package when their ticket fails.
TEST_P(KitchenFaults, AFailedTicketNamesAPackagesPartsWithThePackage) {
    // Adds a second cold part, so that one failed ticket carries two parts of the package. The
    // message lists both and puts the package's name once, after the last.
    const int lunch = db.Scalar("select id from sp where mingcheng = ?", {"商务套餐"}).Int();
    db.Insert("dbspmx", {{"spid", lunch}, {"mxid", cucumber}, {"shuliang", 1}});
    SeatAtTheMap();
    printers.broken = {"凉菜"};
    Press(Qt::Key_F2);
    TypeText("swtc\n");
    Click("确定");
    ExpectMessage("台位 001，凉菜没有收到：凉拌木耳、拍黄瓜（商务套餐）（找不到打印机：凉菜）");
}

}  // namespace
}  // namespace mensaro
