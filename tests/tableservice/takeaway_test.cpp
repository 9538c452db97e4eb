/*
 * Exercises takeaway sales from the order through payment to the kitchen ticket. The first test
 * calls the order object directly; the others work the window with keys and clicks, then compare
 * messages, database rows and recorded print jobs. Payment and printing are separate steps: a sale
 * stays paid when its kitchen ticket does not print, and the ticket stays owed until 补打后厨单 gets it
 * out. The job list keeps growing within a test, so expectations depend on how many jobs came
 * before.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>

#include "support/driver.h"
#include "support/restaurant.h"
#include "tableservice/takeaway/ui/takeaway_window.h"

namespace mensaro {
namespace {

using testing::AllOf;
using testing::Not;

class Takeaway : public ShopWindowTest, public Restaurant {
protected:
    // Bases are constructed in the order listed, so ShopWindowTest is complete before Restaurant
    // receives dm. Keep that order.
    Takeaway() : Restaurant(dm) {}

    // Sells one portion of the dish in the open takeaway window, with its kitchen ticket.
    void SellWithKitchenTicket(const char* dish) {
        Press(Qt::Key_Plus);
        DoubleClickItem("dishes", dish);
        Press(Qt::Key_Escape);
        Click("结账(.)");
        // A click toggles the box, and the choice can still be set from an earlier sale, so an
        // unconditional click could switch the ticket off.
        if (!Find<QCheckBox>("IsPrintHCD").isChecked()) Click("打印后厨单");
        Click("确定结账");
    }
    // The jobs from `first` on are one ticket for each of `dishes` in turn, none with another dish sold.
    void ExpectTickets(qsizetype first, const QStringList& dishes, const QStringList& sold) {
        // Also rules out extra jobs after the expected ones, and keeps the indexing below in
        // range. A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_EQ(printers.jobs.size(), first + dishes.size());
        for (qsizetype i = 0; i < dishes.size(); ++i) {
            const QString text = printers.jobs[first + i].Text();
            EXPECT_THAT(text, Has(dishes[i]));
            for (const QString& other : sold) {
                if (other != dishes[i]) {
                    EXPECT_THAT(text, Not(Has(other)));
                }
            }
        }
    }
    void ExpectNothingOwed() {
        // Asks through the window first, then checks that the tables agree: no row left in xsc_dy
        // and no sold line with isprint set.
        Click("补打后厨单");
        ExpectMessage("没有未打印的后厨单");
        EXPECT_EQ(Count("xsc_dy") + Count("xsc", "isprint <> 0"), 0);
    }
};
ON_BOTH_ENGINES(Takeaway);

TEST_P(Takeaway, HeldLinesShareTheStockAndAFailedPaymentKeepsThem) {
    LimitToday(chicken, 3);
    TakeawayOrder order(dm);
    // Two meals use two of the three chicken portions allowed today, before anything is paid. That
    // is why two more portions are refused below, and why the limit ends at 1.
    order.Add(set_meal, 2, 60, warehouse);
    EXPECT_REFUSED(order.Add(set_meal, 1, 50, warehouse), "该商品已经添加过了");
    EXPECT_REFUSED(order.Add(chicken, 2, 38, warehouse), "宫保鸡丁已经沽清");
    order.Add(beer, 12, 10, warehouse);
    EXPECT_REFUSED(order.Change(1, 13, 10), "库存数量不足");

    // The table takes one bottle while the takeaway order is still open. Payment must check the
    // stock again: 12 bottles no longer fit, 11 do. The totals follow as 2 × 60 + 12 × 10 = 240,
    // then 2 × 60 + 11 × 10 = 230.
    Order(Seat(table1), beer);
    EXPECT_REFUSED(order.Pay(240, ""), "结账失败\n库存中没有那么多商品");
    EXPECT_EQ(Count("gscc") + Count("jzdpx"), 0);
    order.Change(1, 11, 10);
    order.Pay(230, "");
    EXPECT_EQ(StockOf(beer), 0);
    EXPECT_EQ(LimitOf(chicken), 1);
    // The packages: 2 × 19 + 1 × 6 + 4 × 4. Then the last bottle at 4, and ten at 5.
    EXPECT_EQ(Ints(All("xsc"), "chengben"), QList({4, 60, 54}));
}

TEST_P(Takeaway, ASaleIsTakenByKeyboardPaidAndPrinted) {
    db.Insert("kehuyaoqiu", {{"mingcheng", "不要辣"}});
    db.Update("sp", fish, {{"IsTingYong", 1}});
    dm.Settings1.qiantaiPrint = "前台";
    dm.Settings1.QuanBuDaYinJi = "热菜";
    Open<TwaiMai_frm>(dm);
    Press(Qt::Key_Period);
    ExpectMessage("请添加相应的商品");

    Press(Qt::Key_Plus);
    EXPECT_FALSE(Cells("mingcheng", "dishes").contains("清蒸鲈鱼"));
    Screenshot();
    // Each dish is found by the initials of its name, then given a quantity: beer gets 2, and an
    // empty entry accepts the quantity offered for the other two.
    TypeText("pj\n2\nphg\n\ngb\n\n");
    Press(Qt::Key_Escape);
    for (int i = 0; i < 5; ++i) Press(Qt::Key_Tab);  // to "菜品备注"
    Press(Qt::Key_Return);
    Choose("beizhu", "不要辣");
    Screenshot();
    Click("确定");
    DoubleClickItem("lines", "宫保鸡丁");
    Type("shuliang", "-1");
    EXPECT_EQ(Text("shuliang"), "1");  // a sign cannot be typed
    Type("shuliang", "");
    Click("确定");
    ExpectMessage("请填写正确的数量");
    Type("shuliang", "1.5");
    Screenshot();
    Click("确定");
    ClickItem("lines", "拍黄瓜");
    Press(Qt::Key_Minus);
    // With the cucumber line removed, 2 beers at 10 and 1.5 portions of chicken at 38 remain: 20 +
    // 57 = 77.
    EXPECT_EQ(Text("total"), "77.00");
    Screenshot();
    Click("预打印");
    EXPECT_THAT(PrintPreview(printers), Has("77.00"));

    Click("结账(.)");
    Click("打印结账单");
    Click("打印后厨单");
    // Bypasses whatever reacts to typing, so the confirm button itself has to catch an amount one
    // cent short.
    Find<QLineEdit>("edtzfjine").setText("76.99");  // as when pasted: no key is pressed
    Click("确定结账");
    ExpectMessage("支付金额不足");
    Type("edtzfjine", "100");
    EXPECT_EQ(Text("lblzljine"), "23.00");
    Screenshot();
    Click("确定结账");
    EXPECT_THAT(
        Last("gscc"),
        HasFields(Row{{"xianjin", 100}, {"zljine", 23}, {"yh_lastzje", 77}, {"portName_bh", "外卖"}}));
    EXPECT_THAT(
        Last("xs"),
        HasFields(Row{{"djzt", 1}, {"ssjine", 77}, {"zy_mingcheng", "外卖"}, {"zbianhao", "202603180001"}}));
    // Job 0 is the preview printed before payment, job 1 the bill and job 2 the kitchen ticket.
    ASSERT_EQ(printers.jobs.size(), 3);
    EXPECT_THAT(printers.jobs[1].Text(), testing::AllOf(Has("202603180001"), Has("找零金额 23.00")));
    EXPECT_THAT(printers.jobs[2].Text(), testing::AllOf(Has("序号：1"), Has("不要辣")));
    EXPECT_EQ(printers.jobs[2].printer, "热菜");
    for (const auto& job : printers.jobs) job.Screenshot();

    for (const char* design : {"结账打印设计", "预打印设计", "后厨打印设计"}) {
        Click(design);
        EXPECT_EQ(TopName(), "designer");
        Press(Qt::Key_Escape);
    }

    // A dead printer neither undoes the next sale nor holds up the kitchen.
    printers.broken = {"前台"};
    Press(Qt::Key_Plus);
    DoubleClickItem("dishes", "拍黄瓜");
    Press(Qt::Key_Escape);
    // The print boxes are not clicked again: the choices from the first sale still hold, so this
    // one also tries both the bill and the ticket.
    TypeText(".\n\n");
    ExpectMessage("已经结账，但是打印失败");
    EXPECT_TRUE(Grid("lines").IsEmpty());
    EXPECT_THAT(printers.jobs.last().Text(), Has("序号：2"));
}

TEST_P(Takeaway, AKitchenTicketThatDidNotPrintIsSentAgain) {
    Open<TwaiMai_frm>(dm);
    SellWithKitchenTicket("拍黄瓜");
    ExpectMessage("没有设置总单打印机（全部打印的打印机名称），后厨单没有打印：拍黄瓜");
    dm.Settings1.QuanBuDaYinJi = "热菜";
    printers.broken = {"热菜"};
    SellWithKitchenTicket("宫保鸡丁");
    ExpectMessage("热菜没有收到：宫保鸡丁");
    Click("补打后厨单");
    ExpectMessage("热菜没有收到：拍黄瓜");

    printers.broken.clear();
    Click("补打后厨单");
    // Starting at 0 shows that the failed attempts recorded no job. Both tickets are from today,
    // so they print without a question, in order of sale.
    ExpectTickets(0, {"拍黄瓜", "宫保鸡丁"}, {"拍黄瓜", "宫保鸡丁"});
    ExpectNothingOwed();
}

// The day is divided at midnight, as its bill and ticket numbers are.
TEST_P(Takeaway, OnlyTheDaysOwedTicketsGoWithoutAQuestion) {
    Open<TwaiMai_frm>(dm);
    // The last two sales are one second apart but on different days. The clock stays at the third
    // time, so two tickets are old and one is today's.
    const std::pair<const char*, const char*> sales[] = {{"2026-03-16 11:40:00", "拍黄瓜"},
                                                         {"2026-03-17 23:59:59", "清蒸鲈鱼"},
                                                         {"2026-03-18 00:00:00", "宫保鸡丁"}};
    for (const auto& [time, dish] : sales) {
        SetNow(time);
        SellWithKitchenTicket(dish);
        ExpectMessage("后厨单没有打印");
    }
    // Without a printer there is nothing to ask.
    Click("补打后厨单");
    ExpectMessage("后厨单没有打印：拍黄瓜、清蒸鲈鱼、宫保鸡丁");
    dm.Settings1.QuanBuDaYinJi = "热菜";

    Click("补打后厨单");
    Answer(
        "今天（0点）以前的 2 张外卖后厨单还没有打印：\n"
        "2026-03-16 11:40  202603160001  拍黄瓜\n"
        "2026-03-17 23:59  202603170001  清蒸鲈鱼\n"
        "今天的后厨单照常打印。是否把以前的也打印？",
        false);
    const QStringList sold = {"拍黄瓜", "清蒸鲈鱼", "宫保鸡丁"};
    // Answering no holds back just the older tickets. They stay owed and are asked about again at
    // the next click, where they become jobs 1 and 2.
    ExpectTickets(0, {"宫保鸡丁"}, sold);

    Click("补打后厨单");
    Answer("今天（0点）以前的 2 张外卖后厨单还没有打印：", true);
    ExpectTickets(1, {"拍黄瓜", "清蒸鲈鱼"}, sold);
    ExpectNothingOwed();
}

TEST_P(Takeaway, TheCashierIsToldWhichKitchenTicketsDidNotPrintOrCouldNotBeWrittenDown) {
    Open<TwaiMai_frm>(dm);
    SellWithKitchenTicket("拍黄瓜");
    ExpectMessage("已经结账\n没有设置总单打印机（全部打印的打印机名称），后厨单没有打印：拍黄瓜");
    SellWithKitchenTicket("宫保鸡丁");
    ExpectMessage("后厨单没有打印：宫保鸡丁");
    Click("补打后厨单");
    ExpectMessage("后厨单没有打印：拍黄瓜、宫保鸡丁\n设置打印机之后，请用“补打后厨单”打印。");

    dm.Settings1.QuanBuDaYinJi = "热菜";
    // Lets the ticket print but makes removing its owed record fail, so it remains owed and would
    // print a second time.
    till.FailAt("delete from xsc_dy");
    Click("补打后厨单");
    // The whole text is read while the box is still open, because some words must be absent: the
    // cashier must not take a printed ticket for a failed one.
    const QString said = qobject_cast<QMessageBox*>(Top())->text();
    EXPECT_THAT(said, AllOf(Has("后厨单已经打印，但没能记下\n热菜已经打印了 拍黄瓜，但没能记下"),
                            Has("会再打印一次"), Not(Has("失败")), Not(Has("宫保鸡丁"))));
    ExpectMessage("没能记下");
    // One record that could not be removed does not stop the run: the second ticket prints too,
    // and the message leaves it out.
    EXPECT_EQ(printers.jobs.size(), 2);
}

}  // namespace
}  // namespace mensaro
