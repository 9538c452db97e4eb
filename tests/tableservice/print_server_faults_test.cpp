// The kitchen's printers as queues of the system's print server, made to refuse jobs and to stop answering in
// the middle of service: no ticket is lost, each dish reaches each of its printers exactly once after the
// cashier does what the till says, and the till never stops for longer than the print server's deadline.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "support/print_queues.h"
#include "support/slow_relay.h"
#include "tableservice/front_desk.h"
#include "tableservice/takeaway/ui/takeaway_window.h"

namespace mensaro {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Not;

// The longest time the event loop did not get round to a timer of 20 ms, while it lives.
class Stalls {
public:
    Stalls() {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(20);
    }
    qint64 Longest() const { return std::max(longest_, clock_.elapsed()); }
    // What the notes on top said meanwhile.
    QStringList Notes() const { return notes_; }

private:
    void Tick() {
        longest_ = std::max(longest_, clock_.restart());
        if (QWidget* top = QApplication::activeModalWidget()) {
            if (auto* text = top->findChild<QLabel*>("waitingText"); text && !notes_.contains(text->text())) {
                notes_ << text->text();
                top->grab().save(ScreenshotPath(top->objectName() + ".png"));
            }
        }
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
    QStringList notes_;
};

class PrintServerFaults : public FrontDesk<ShopWindowTest> {
protected:
    PrintServerFaults() {
        printers.SendTo(queues.Server());
        Txtsz1& settings = dm.Settings1;
        settings.QuanBuDaYin = settings.DaYinChuanCai = settings.FenChuDaYin = true;
        settings.QuanBuDaYinJi = whole;
        settings.ChuanCaiDaYinJi = pass;
        settings.TuiCaiDaYinJi = back;
        settings.TuiCaiDaYinLeiXing = "1000";
        settings.qiantaiPrint = counter;
        db.Update("spfl", Restaurant::hot, {{"dyj", hot}});
        db.Update("spfl", Restaurant::cold, {{"dyj", cold}});
        db.Update("spfl", drinks, {{"dyj", counter}});
    }

    // Seats table 1 at the map and orders the dishes by their initials, as far as the message.
    void OrderAtTheMap(const QString& dishes) {
        Seat(table1);
        OpenMain();
        ClickTile(0);
        Press(Qt::Key_F2);
        TypeText(dishes);
        Click("确定");
    }
    void PrintPending(const QString& dish) {
        ClickItem("lines", dish);
        OpenPopup("lines");
        ChooseMenu("打印未打印菜品");
        Click("确定");
    }
    QString Said() const {
        auto* box = qobject_cast<QMessageBox*>(Top());
        return box ? box->text() : "no message";
    }

    PrintQueues queues;
    const QString whole = queues.Add("whole");
    const QString pass = queues.Add("pass");
    const QString hot = queues.Add("hot");
    const QString cold = queues.Add("cold");
    const QString back = queues.Add("back");
    const QString counter = queues.Add("counter");
};
ON_BOTH_ENGINES(PrintServerFaults);

TEST_P(PrintServerFaults, AQueueThatRefusesJobsKeepsEveryTicketOwedUntilItTakesThem) {
    queues.Refuse(hot);
    queues.Refuse(back);
    OrderAtTheMap("gbjd\nphg\n");
    EXPECT_THAT(Said(), AllOf(Has(hot + "没有收到：宫保鸡丁"), Has("打印机暂停接收打印任务：" + hot)));
    ExpectMessage("没有收到");
    EXPECT_EQ(Count("xsc_dy"), 1);

    ClickItem("lines", "拍黄瓜");
    Click("退菜");
    Click("确定");
    EXPECT_THAT(Said(), AllOf(Has("退菜单打印失败"), Has("打印机暂停接收打印任务：" + back)));
    ExpectMessage("退菜单");

    // Still refused, the pending print fails again and keeps what it owes.
    PrintPending("宫保鸡丁");
    ExpectMessage("打印机暂停接收打印任务：" + hot);

    queues.Refuse(whole);
    auto& takeaway = Open<TwaiMai_frm>(dm);
    Press(Qt::Key_Plus);
    DoubleClickItem("dishes", "清蒸鲈鱼");
    Press(Qt::Key_Escape);
    Click("结账(.)");
    if (!Find<QCheckBox>("IsPrintHCD").isChecked()) Click("打印后厨单");
    Click("确定结账");
    EXPECT_THAT(Said(), AllOf(Has(whole + "没有收到：清蒸鲈鱼"), Has("补打后厨单")));
    ExpectMessage("补打后厨单");

    // The kitchen's printers work again, and the cashier does what the messages said.
    for (const QString& queue : {hot, back, whole}) queues.Accept(queue);
    Click("补打后厨单");
    takeaway.close();
    PrintPending("宫保鸡丁");
    ClickItem("lines", "拍黄瓜");
    OpenPopup("lines");
    ChooseMenu("补打退菜单");

    EXPECT_EQ(queues.Tally("宫保鸡丁"), "whole=1 pass=1 hot=1");
    EXPECT_EQ(queues.Tally("拍黄瓜"), "whole=1 pass=1 cold=1 back=1");
    EXPECT_EQ(queues.Tally("清蒸鲈鱼"), "whole=1");
    EXPECT_EQ(Count("xsc_dy") + Count("xsc", "isprint <> 0"), 0);
}

TEST_P(PrintServerFaults, APrintServerThatStopsAnsweringCostsTheTillOneDeadline) {
    queues.Freeze();
    QElapsedTimer clock;
    clock.start();
    Stalls stalls;
    OrderAtTheMap("gbjd\nphg\n");
    const qint64 took = clock.elapsed();
    EXPECT_THAT(Said(), AllOf(Has("打印服务没有响应：" + whole), Has("打印服务没有响应：" + hot),
                              Has("打印服务没有响应：" + cold)));
    EXPECT_GE(took, 5000);
    EXPECT_LT(stalls.Longest(), 6000);
    ExpectMessage("没有收到");
    EXPECT_EQ(Count("xsc", "isprint <> 0"), 2);

    queues.Thaw();
    PrintPending("宫保鸡丁");
    EXPECT_EQ(queues.Tally("宫保鸡丁"), "whole=1 pass=1 hot=1");
    EXPECT_EQ(queues.Tally("拍黄瓜"), "whole=1 pass=1 cold=1");
    EXPECT_EQ(Count("xsc_dy") + Count("xsc", "isprint <> 0"), 0);
}

// A print server on a slow network answers each piece late: every ticket is taken and printed once, and
// meanwhile the till paints and says what it waits for.
TEST_P(PrintServerFaults, ASlowPrintServerCostsTimeButNeverATicket) {
    SlowRelay relay(queues.Address(), 500ms);
    printers.SendTo(PrintServer(kPrintServerDeadline, relay.Address()));
    Stalls stalls;
    OrderAtTheMap("gbjd\nphg\n");
    EXPECT_EQ(TopName(), "Main_frm") << Said().toStdString();
    EXPECT_LT(stalls.Longest(), 1500);  // a ticket takes 2 s
    const QString waiting = "正在发送到打印机：" + QStringList{whole, pass, hot, cold}.join("、") + "……";
    EXPECT_EQ(stalls.Notes(), QStringList{waiting});
    EXPECT_EQ(queues.Tally("宫保鸡丁"), "whole=1 pass=1 hot=1");
    EXPECT_EQ(queues.Tally("拍黄瓜"), "whole=1 pass=1 cold=1");
    EXPECT_EQ(Count("xsc_dy") + Count("xsc", "isprint <> 0"), 0);
}

// The server had the tickets whole and never answered: the kitchen has them, so the till says that it may,
// and the pending print holds them back until the cashier has asked.
TEST_P(PrintServerFaults, ATicketWhoseAnswerNeverCameIsHeldBackAsPossiblyPrinted) {
    SlowRelay relay(queues.Address(), 0ms);
    relay.SwallowAnswersAfter(2000);
    printers.SendTo(PrintServer(1000ms, relay.Address()));
    OrderAtTheMap("gbjd\n");
    EXPECT_THAT(Said(), AllOf(Has("台位 001，" + hot + " 可能已经收到：宫保鸡丁，请向厨房确认后再补打"),
                              Has(whole + " 可能已经收到：宫保鸡丁"), Not(Has("没有收到"))));
    ExpectMessage("可能已经收到");
    EXPECT_EQ(queues.Tally("宫保鸡丁"), "whole=1 pass=1 hot=1");

    printers.SendTo(queues.Server());
    ClickItem("lines", "宫保鸡丁");
    OpenPopup("lines");
    ChooseMenu("打印未打印菜品");
    EXPECT_EQ(Cells("sp_mingcheng", "to_print"), QStringList());
    EXPECT_EQ(Cells("dyj", "held"), QStringList{whole + " " + pass + " " + hot + "（可能已收到）"});
    Screenshot("_possibly_printed");
    Click("确定");
    EXPECT_EQ(queues.Tally("宫保鸡丁"), "whole=1 pass=1 hot=1");

    // The kitchen says the hot dishes' ticket never came out: the cashier sends the line again.
    ClickItem("lines", "宫保鸡丁");
    OpenPopup("lines");
    ChooseMenu("打印未打印菜品");
    DoubleClickItem("held", "宫保鸡丁");
    Click("确定");
    EXPECT_EQ(queues.Tally("宫保鸡丁"), "whole=2 pass=2 hot=2");
    EXPECT_EQ(Count("xsc_dy") + Count("xsc", "isprint <> 0"), 0);
}

}  // namespace
}  // namespace mensaro
