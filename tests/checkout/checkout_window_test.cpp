/*
 * Drives the checkout window by clicks and keys and checks what a payment leaves behind: database
 * rows, printed text, bytes sent to the drawer and display, and the refresh command. A test sets
 * switches, rights and device faults, makes a bill with Lunch, opens the window with Start and
 * then answers the dialogs in the order in which they appear. A message lies on top of the window,
 * so it has to be dismissed before the next click can reach what is below. Most amounts build on
 * one lunch, 88.00 at list price and 68.40 at the member's price.
 */
#include "checkout/bill/ui/checkout_window.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>

#include "cash_desk.h"
#include "support/card_readers.h"
#include "support/print_queues.h"
#include "support/pseudo_terminal.h"
#include "tableservice/kitchen/kitchen_slips.h"
#include "tableservice/ordering/returns_and_gifts.h"

namespace mensaro {
namespace {

class CheckoutWindow : public CashDeskWindowTest {
protected:
    // The call goes through Run so that the test can carry on while the window is open. The bill
    // has to be unsettled; for a paid one the call ends in a message instead of a window.
    void Start(int bill) {
        Run([this, bill] { CheckOutTable(dm, bill, nullptr); });
    }
    // The search starts with Enter, not while typing. Several matches open a pick list that takes
    // the arrow keys and Enter, and no match gives a message.
    void FindMember(const QString& text) {
        Type("edthymc", text);
        Press(Qt::Key_Return);
    }
    // Joins total, reduction, amount due and change, in that order. Change is negative while money
    // is missing: a lunch of 88 with a deposit of 20 and nothing paid reads 88.00 0.00 88.00
    // -68.00.
    QString Amounts() {
        return QStringList{Text("lblxfje"), Text("lblyhjine"), Text("lblysjine"), Text("lblzljine")}.join(
            " ");
    }
};
ON_BOTH_ENGINES(CheckoutWindow);

TEST_P(CheckoutWindow, CashDrivesDisplayVoicePrinterAndDrawer) {
    PseudoTerminal drawer, display;
    dm.ini.Write("ports", "LPT1", drawer.Device());
    dm.ini.Write("CashBoxSetting", "Avaiable", 1);
    dm.ini.Write("sjsz", "ReadPayMoney", 1);
    dm.Settings1.isqiantai = true;
    ASSERT_TRUE(dm.display.Open(display.Device()));
    // Drops what opening the display has sent, so that the next read starts with the window's own
    // output.
    display.Read();

    Start(Lunch(table1, 20));
    EXPECT_TRUE(display.Read().endsWith("A88.00\r"));  // two decimals, as the main window shows it
    EXPECT_EQ(Text("edtzdh"), Last("xs").Text("zbianhao"));
    EXPECT_EQ(Amounts(), "88.00 0.00 88.00 -68.00");
    Click("ok");
    ExpectMessage("请填写正确的支付金额");
    Type("edtbeizhu", "老顾客");
    Type("edtfapiao", "88");
    Type("edtzfjine", "100");
    // 100 typed + 20 deposit - 88 due = 32.
    EXPECT_EQ(Text("lblzljine"), "32.00");
    OpenPopup("grid");
    ChooseMenu("账单预打印");
    EXPECT_THAT(printers.jobs.last().Text(), Has("结账单预打印"));

    // Makes one statement of the payment fail. The failure is used up by the first attempt, so the
    // retry below goes through with the values already typed.
    till.FailAt("update zy");
    Click("ok");
    ExpectMessage("操作失败");
    // The drawer may open after the payment is stored, so a failed attempt has to leave it shut.
    EXPECT_TRUE(drawer.Read(50).isEmpty());
    // The first Enter does not pay yet, the second one does.
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    EXPECT_EQ(TopName(), "");
    // The deposit is booked as cash too: 100 + 20 = 120, and 120 - 88 = 32 goes back to the guest.
    EXPECT_THAT(Last("gscc"), HasFields(Row{{"xianjin", 120}, {"zljine", 32}, {"fapiao", 88}}));
    EXPECT_THAT(printers.jobs.last().Text(), AllOf(Has("现金 120.00"), Has("找零 32.00"), Has("老顾客")));
    EXPECT_EQ(drawer.Read(), QByteArray::fromHex("1B 70 00 3C FF"));
    EXPECT_THAT(till.speaker.played.last(), Has("元.wav"));
    // One refresh and not two: the failed attempt must not announce a change.
    EXPECT_EQ(till.commands_run, QList{Command::BroadcastRefresh});
}

TEST_P(CheckoutWindow, BrokenDevicesDoNotUndoAPaymentAndAStaleWindowCloses) {
    dm.Settings1.isqiantai = true;
    // Names the receipt printer and marks that same printer as broken in one step.
    printers.broken << (dm.Settings1.qiantaiPrint = "前台");
    dm.ini.Write("CashBoxSetting", {{"Avaiable", 1}, {"Port", dm.Path("nothing")}});
    Start(Lunch(table1));
    Type("edtzfjine", "88");
    Click("ok");
    // The payment is already stored when printer and drawer are tried. Their faults come as two
    // messages, printer first, and neither keeps the refresh from being sent.
    ExpectMessage("账单没有打印出来");
    ExpectMessage("钱箱没有打开");
    EXPECT_EQ(till.commands_run, QList{Command::BroadcastRefresh});

    const int bill = Lunch(table1);
    Start(bill);
    // The other till pays the bill while this window still shows it as open.
    PayBill(AddTill().dm, bill);
    Type("edtzfjine", "88");
    Click("ok");
    ExpectMessage("操作失败");
    EXPECT_EQ(TopName(), "");
    // One record comes from the first lunch and one from the other till. The stale window must not
    // add a third.
    EXPECT_EQ(Count("gscc"), 2);
    Start(bill);
    ExpectMessage("请选择开单的台位");
}

TEST_P(CheckoutWindow, AsksBeforeItClearsDishesThatNeverReachedTheKitchen) {
    dm.Settings1.FenChuDaYin = true;
    printers.broken = {"热菜"};
    const int bill = Lunch(table1);
    // The refused ticket leaves the chicken waiting, and that is what the checkout has to ask
    // about.
    EXPECT_REFUSED(kitchen.Flush(), "热菜没有收到：宫保鸡丁");
    Start(bill);
    Type("edtzfjine", "88");
    Click("ok");
    // No pays nothing and keeps the window open, so that ok can be clicked again.
    Answer("以下菜品还没有送到厨房：\n热菜没有收到：宫保鸡丁\n结账后不再打印这些菜品。\n是否继续结账？",
           false);
    EXPECT_EQ(Count("gscc"), 0);
    Click("ok");
    Answer("热菜没有收到：宫保鸡丁", true);
    EXPECT_EQ(TopName(), "");
    EXPECT_EQ(Count("gscc"), 1);
    // After Yes neither the order lines nor the print table may hold a mark, or a dish of a paid
    // bill would still count as waiting for the kitchen.
    EXPECT_EQ(Count("xsc", "isprint <> 0") + Count("xsc_dy"), 0);
}

// The kitchen tickets in a till's print folder that name the dish.
int TicketsNaming(const Till& till, const QString& dish) {
    // Counts files, not mentions: a ticket that names the dish twice adds 1, and a folder that
    // does not exist gives 0.
    int tickets = 0;
    const QDir folder(till.folder.filePath("print"));
    for (const QString& file : folder.entryList({"*.pdf"}, QDir::Files))
        tickets += PdfText(folder.filePath(file)).contains(dish);
    return tickets;
}

TEST_P(CheckoutWindow, LeavesADishToTheTillThatIsStillOrderingIt) {
    dm.Settings1.FenChuDaYin = true;
    Till& other = AddTill();
    other.dm.Settings1 = dm.Settings1;
    KitchenQueue its_queue(other.dm);
    printers.broken = {"热菜"};
    const int bill = Lunch(table1);
    EXPECT_REFUSED(kitchen.Flush(), "热菜没有收到：宫保鸡丁");
    printers.broken.clear();
    // Still in the other till's visit when this one settles the bill.
    OrderDish(other.dm, its_queue, {.xs_id = bill, .sp_id = fish, .shuliang = 1, .ck_id = warehouse});

    Start(bill);
    // The lunch at 88 plus the fish at 88. The fish was ordered at the other till but belongs to
    // this bill, so it is paid here.
    Type("edtzfjine", "176");
    Click("ok");
    // The fish is the other till's to send, which Yes leaves it.
    EXPECT_EQ(qobject_cast<QMessageBox*>(Top())->text(),
              "以下菜品还没有送到厨房：\n热菜没有收到：宫保鸡丁\n结账后不再打印这些菜品。\n"
              "正在其他收银端点菜或打印：清蒸鲈鱼\n结账后仍由那台收银端送到厨房。\n是否继续结账？");
    Answer("正在其他收银端点菜或打印：清蒸鲈鱼", true);
    EXPECT_EQ(TopName(), "");
    // The other till sends its dish after the bill is settled. Had the checkout cleared the mark
    // of the fish, it would be lost at this point.
    its_queue.Flush();

    // The chicken, which no till had in hand, was given up; the fish that the guest paid for is cooked.
    EXPECT_EQ(TicketsNaming(till, "清蒸鲈鱼") + TicketsNaming(other, "清蒸鲈鱼"), 1);
    // Both print folders are added up, because what counts is how often a dish is printed, not
    // which till prints it.
    EXPECT_EQ(TicketsNaming(till, "宫保鸡丁") + TicketsNaming(other, "宫保鸡丁"), 0);
    EXPECT_EQ(Count("xsc", "isprint <> 0") + Count("xsc_dy"), 0);
}

TEST_P(CheckoutWindow, FindsClearsAndChargesAMember) {
    GiveRebates(dm);
    db.Update("hy", member, {{"mm", DigestPassword("1234")}, {"ye", 500}});
    db.Insert("hy", {{"mingcheng", "张三丰"}, {"cardno", "18001"}, {"pinyin", "zsf"}});
    db.Insert("hy", {{"mingcheng", "李四"}, {"sfyinchang", 2}});
    const int bill = Lunch(room, 50);
    Order(bill, fish);
    Order(bill, beer, 4);
    GiveDish(dm, Order(bill, cucumber), waiter, "老顾客");
    Start(bill);
    // At list price 76 + 12 + 88 + 4 x 10 + 12 = 228, and a fee of 20 makes 248. The given
    // cucumber takes off 12, and the deposit of 50 leaves 186 to pay.
    EXPECT_EQ(Amounts(), "248.00 12.00 236.00 -186.00");
    // The value 2 in sfyinchang suspends a card, and the search must not offer such a member.
    FindMember("李四");
    ExpectMessage("没有查找到该客户");
    // The letters fit more than one member, so a pick list opens and Down moves to the second
    // entry.
    FindMember("zs");
    Screenshot("_pick");
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(Text("edthymc"), "张三丰");
    // This member was added without a balance, so the card payment is refused before a password is
    // asked for.
    Click("会员卡结账");
    ExpectMessage("会员卡内余额不足");
    Click("清除");
    EXPECT_FALSE(Shows("会员卡结账"));

    // 57.60 + 10.80 + 79.20 + 40 is 12.40 short of the minimum; the fee is 18.
    InsertIcCard(dm, "000000000008001");
    Click("取消");
    Start(bill);
    Click("读卡R");
    EXPECT_EQ(Text("edthymc"), "张三");
    // 248 + 12.40 up to the minimum = 260.40. The reduction is 12 for the gift, 28.40 through
    // member prices and 2 through the lower fee, together 42.40. Of the 218 due, the deposit of 50
    // leaves 168.
    EXPECT_EQ(Amounts(), "260.40 42.40 218.00 -168.00");
    EXPECT_EQ(Text("edthyjifen") + " " + Text("edtfaquan"), "14 15");
    Screenshot();
    Type("edtfaquan", "20");
    Click("会员卡结账");
    // Leaving the password prompt must not book anything.
    Click("取消");
    EXPECT_EQ(Count("gscc"), 0);
    Click("会员卡结账");
    EnterPassword("1234");
    // The card pays the full 218 and not just the 168 left after the deposit: 500 - 218 = 282.
    EXPECT_EQ(Account(member), (QList<double>{282, 50, 64}));
    EXPECT_EQ(Last("xs").Text("hy_mingcheng"), "张三");
}

TEST_P(CheckoutWindow, OpensTheDrawerReadsAMifareCardAndDesignsTheReceipt) {
    PseudoTerminal drawer;
    dm.ini.Write("ports", "LPT1", drawer.Device());
    PlayedCards& cards = InsertMifareCard(dm, "0000000000008001");
    dm.ini.Write("IC_setting", "isIC", true);  // with no card in the SLE4442 reader
    // The check for the other card type fails, so reading has to go on to the Mifare card.
    cards.failing = "chk_4442";
    Start(Lunch(table1));
    // The key opens the drawer without a payment.
    Press(Qt::Key_F11);
    EXPECT_EQ(drawer.Read(), QByteArray::fromHex("1B 70 00 3C FF"));
    Click("读卡R");
    EXPECT_EQ(Text("edthymc"), "张三");
    Click("打印设计");
    Click("预览");
    // 68.40 is the member's price: the preview shows the bill with the card just read, although
    // nothing is paid yet.
    EXPECT_THAT(PrintPreview(printers), AllOf(Has("宫保鸡丁"), Has("68.40")));
    Click("关闭");
    EXPECT_EQ(Count("gscc"), 0);
}

TEST_P(CheckoutWindow, AnEnterHeldTooLongDoesNotPay) {
    Start(Lunch(table1));
    TypeText("100\n");
    Run([this] {
        // The last argument marks the event as an auto-repeat, as a held key produces it. If a
        // repeat counted as a new Enter, holding the key down in the amount field would pay the
        // bill.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, {}, "\r", true);
        QCoreApplication::sendEvent(Top()->focusWidget(), &repeat);
    });
    EXPECT_EQ(Count("gscc"), 0);
    Press(Qt::Key_Return);
    EXPECT_EQ(Count("gscc"), 1);
}

TEST_P(CheckoutWindow, ABillOfASuspendedCardKeepsItsListPrices) {
    const int bill = Lunch(table1);
    // The member is written straight into the bill, since the search does not find a suspended
    // card. The amount due then has to stay at 88.00 instead of falling to 68.40.
    db.Update("xs", bill, {{"hy_id", member}});
    db.Update("hy", member, {{"sfyinchang", 2}});
    Start(bill);
    EXPECT_TRUE(Shows("suspended"));
    EXPECT_FALSE(Shows("edthyjifen"));
    EXPECT_EQ(Text("lblysjine"), "88.00");
    Click("会员卡结账");
    ExpectMessage("该卡暂停使用");
}

TEST_P(CheckoutWindow, DiscountsLinesAndTheBill) {
    Start(Lunch(table1));
    DoubleClickItem("grid", "拍黄瓜");
    TypeText("0.5");
    Screenshot("_line");
    Press(Qt::Key_Return);
    // 12 x 0.5 = 6 on the cucumber line, while the chicken keeps its 76.
    EXPECT_EQ(Cells("jine"), QStringList({"76.00", "6.00"}));

    Click("优惠");
    Type("yh_jine", "5");
    Click("确定");
    // Having no password is not enough to allow a discount; the setting has to say that none is
    // needed. The dialog stays open with its input, so the second click works.
    ExpectMessage("请先设置结账优惠密码。");
    WriteSettings(db, {{protection::kBillDiscount, kNo}});
    Click("确定");
    // 6 off the line and 5 off the bill make 11.
    EXPECT_EQ(Amounts(), "88.00 11.00 77.00 -77.00");

    // The rate is taken of the stored 88: 70.4, kept as 70.
    Protect(protection::kBillDiscount);
    // A discount of up to 17 passes without the password. The 18 that follows asks for it, the 17
    // at the end does not.
    WriteSettings(db, {{protection::kFreeAmount, "17"}});
    Click("优惠");
    Answer("已经添加过优惠，是否要修改优惠", true);
    Click("按折扣签单优惠");
    Type("yh_jine", "0.8");
    Choose("SiSheWuRu", "十");
    // 88 - 70 = 18 is given on the bill. The 6 taken off the cucumber still counts, so 70 - 6 = 64
    // is left.
    EXPECT_EQ(Text("yh_zzyh") + " " + Text("final"), "18.00 64.00");
    Screenshot();
    Click("确定");
    // Closes the password prompt and falls back to the discount dialog, not to the checkout
    // window.
    Click("取消");
    EXPECT_EQ(TopName(), "jzyh_frm");
    Click("确定");
    EnterPassword("8888");
    EXPECT_EQ(dm.ini.ReadInt("Option", "SiSheWuRu"), 1);

    Click("优惠");
    Answer("已经添加过优惠", true);
    Click("直接输入最终金额");
    // This time the entry is the final amount itself: 88 - 6 = 82 before the discount and 65 after
    // it, so 17 is given.
    Type("yh_jine", "65");
    Click("确定");
    Type("edtzfjine", "65");
    Click("ok");
    EXPECT_THAT(Last("gscc"),
                HasFields(Row{{"yh_fs", 2}, {"yh_lastzje", 82}, {"yh_jine", 65}, {"yh_zzyh", 17}}));
    EXPECT_THAT(Last("xsc"), HasFields(Row{{"spzhekou", 0.5}, {"jine", 6}}));
}

TEST_P(CheckoutWindow, SplitsAPaymentOverEveryKind) {
    db.Insert("daijinquanleixing", {{"mingcheng", "团购券"}});
    db.Update("hy", member, {{"ye", 8}, {"DianZiQuan", 5}, {"mm", "1234"}});
    Start(Lunch(table1, 10));
    Click("联合结账");
    // Without a member there is no card to pay from.
    EXPECT_FALSE(Find("储值卡支付").isEnabled());
    Click("取消");
    FindMember("8001");
    Click("联合结账");
    Click("储值卡支付");
    Click("取消");
    // 68.40 less the deposit of 10. The 8 on the card must not count after its password was
    // cancelled.
    EXPECT_EQ(Text("change"), "-58.40");
    for (const char* kind : {"储值卡支付", "电子券支付"}) {
        Click(kind);
        EnterPassword("1234");
    }
    Click("代金券支付");
    // 58.40 - 8 - 5 = 45.4 is still open and is offered as the voucher's value.
    EXPECT_EQ(Text("daijinquanmz"), "45.4");
    Type("daijinquan", "20");
    // The two voucher figures differ, which shows the one that counts towards the bill. It is the
    // 20: 45.4 - 20 - 15 leaves the 10.4 offered as cash below.
    Type("daijinquanmz", "25");
    Choose("daijinquanleixing", "团购券");
    Click("银行卡支付");
    Type("yinhangka", "15");
    Type("kahao", "6222");
    Click("确定");
    ExpectMessage("请填写正确的支付金额");
    Click("用现金支付");
    EXPECT_EQ(Text("xianjin"), "10.4");
    Type("xianjin", "20");
    Screenshot();
    Click("确定");
    // Cash is the 20 typed plus the deposit of 10. All kinds add up to 30 + 8 + 5 + 20 + 15 = 78,
    // and 78 - 68.4 = 9.6 is the change.
    EXPECT_THAT(Last("gscc"), HasFields(Row{{"xianjin", 30},
                                            {"chuzhika", 8},
                                            {"DianZiQuan", 5},
                                            {"daijinquan", 20},
                                            {"daijinquanmz", 25},
                                            {"daijinquanleixing", "团购券"},
                                            {"yinhangka", 15},
                                            {"kahao", "6222"},
                                            {"zljine", 9.6}}));
    EXPECT_EQ(Account(member), (QList<double>{0, 0, 54}));
}

TEST_P(CheckoutWindow, OnAccountAndFreeNeedThePasswordAndKeepTheirFigures) {
    dm.Settings1.isqiantai = true;
    Start(Lunch(table1));
    Click("挂账离店");
    // While no password is set for this mode, the choice falls back to the first one.
    EXPECT_EQ(Find<RadioGroup>("mode").Index(), 0);
    Protect(protection::kOnAccount);
    Click("挂账离店");
    Click("取消");
    EXPECT_EQ(Find<RadioGroup>("mode").Index(), 0);
    Click("挂账离店");
    EnterPassword("8888");
    FindMember("张三");
    EXPECT_FALSE(Shows("会员卡结账") || Shows("联合结账"));
    Click("ok");
    // A bill on account keeps the member's price but earns no points at this stage.
    EXPECT_THAT(Last("xs"), HasFields(Row{{"djzt", 2}, {"ysjine", 68.4}, {"jifen", 0}}));
    EXPECT_THAT(printers.jobs.last().Text(), AllOf(Has("挂账单"), Has("挂账人签字")));

    Protect(protection::kFreeOfCharge);
    Start(Lunch(table1));
    Click("免费结账");
    EnterPassword("8888");
    DoubleClickItem("grid", "拍黄瓜");
    TypeText("0.5");
    Click("confirm_rate");
    // A free bill shows what is waived, 88 - 6 = 82, both as reduction and as amount due, and its
    // change stays at 0.
    EXPECT_EQ(Amounts(), "88.00 82.00 82.00 0.00");
    Click("ok");
    EXPECT_EQ(Last("gscc").Number("MianDan_JinE"), 82);
    EXPECT_THAT(printers.jobs.last().Text(), Has("免费结账单"));
}

TEST_P(CheckoutWindow, NamesTheReturnSlipsThatAKitchenStillOwesAndKeepsThemToBeSentAgain) {
    dm.Settings1.FenChuDaYin = true;
    dm.Settings1.TuiCaiDaYinLeiXing = "0100";  // to the printers of the dish's category
    const int bill = Lunch(table1);
    // Both dishes reach the kitchen first, so that later the return slip is the one thing left
    // unsent.
    kitchen.Flush();
    const int returned =
        db.Scalar("select id from xsc where xs_id = ? and sp_id = ?", {bill, cucumber}).Int();
    printers.broken = {"凉菜"};
    EXPECT_REFUSED(PrintReturnSlip(dm, ReturnDish(dm, kitchen, returned, 1, "点错了")), "凉菜没有收到");

    Start(bill);
    Type("edtzfjine", "100");
    Click("ok");
    EXPECT_EQ(qobject_cast<QMessageBox*>(Top())->text(),
              "以下退菜单还没有送到厨房：\n凉菜没有收到：拍黄瓜 1份\n"
              "结账后会再打印这些退菜单；选择“否”可以先用“补打退菜单”打印。\n是否继续结账？");
    Answer("凉菜没有收到：拍黄瓜 1份", false);
    EXPECT_EQ(Count("gscc"), 0);
    Click("ok");
    // Yes pays the bill but keeps the slip, unlike an unsent dish, which is given up.
    Answer("凉菜没有收到：拍黄瓜 1份", true);
    // Paid, the slip is sent again at once; its printer still fails.
    ExpectMessage("凉菜没有收到：拍黄瓜 1份");
    EXPECT_EQ(TopName(), "");
    EXPECT_EQ(Count("gscc"), 1);

    // The kitchen still hears of the return, once its printer works again.
    EXPECT_EQ(Count("xsc_dy"), 1);
    printers.broken.clear();
    PrintReturnSlip(dm, ReturnSlipOf(dm, returned));
    EXPECT_EQ(printers.jobs.last().printer, "凉菜");
    // Spaces are removed so that the spacing of the printed layout does not matter.
    EXPECT_THAT(printers.jobs.last().Text().remove(' '), AllOf(Has("拍黄瓜1份"), Has("点错了")));
    EXPECT_EQ(Count("xsc_dy"), 0);
}

TEST_P(CheckoutWindow, DiscountsAndSplittingNeedTheirRights) {
    till.Deny({Right::BillDiscount, Right::SplitPayment, Right::LineDiscount});
    Start(Lunch(table1));
    for (const char* button : {"优惠", "联合结账"}) {
        Click(button);
        ExpectMessage("您没有操作该功能的权限");
    }
    DoubleClickItem("grid", "拍黄瓜");
    ExpectMessage("您没有操作该功能的权限");
    Press(Qt::Key_Escape);
    // Neither the refusals nor closing with Escape changed anything, so no refresh may go out.
    EXPECT_TRUE(till.commands_run.isEmpty());
}

TEST_P(CheckoutWindow, APaidBillWhoseReceiptThePrintServerRefusedOrLeftUnansweredSaysSo) {
    PrintQueues queues;
    printers.SendTo(queues.Server());
    dm.Settings1.isqiantai = true;
    dm.Settings1.qiantaiPrint = queues.Add("counter");
    // Reads the message box while it is on top, so it has to be called before ExpectMessage
    // dismisses it.
    const auto said = [this] { return qobject_cast<QMessageBox*>(Top())->text(); };
    queues.Refuse("counter");
    const int refused = Lunch(table1);
    Start(refused);
    Type("edtzfjine", "88");
    Click("ok");
    EXPECT_THAT(said(), AllOf(Has("账单没有打印出来"), Has("打印机暂停接收打印任务：counter")));
    ExpectMessage("账单没有打印出来");
    EXPECT_EQ(db.Get("xs", refused).Int("djzt"), 1);

    // From here the server gives no answer at all, which tests the wait and not a refusal.
    queues.Freeze();
    const int unanswered = Lunch(table2);
    Start(unanswered);
    Type("edtzfjine", "88");
    QElapsedTimer clock;
    // Started right before the click, so the limit of 6 seconds covers the payment and the wait
    // for the server but not the opening of the window.
    clock.start();
    Click("ok");
    EXPECT_LT(clock.elapsed(), 6000);
    EXPECT_THAT(said(), AllOf(Has("账单没有打印出来"), Has("打印服务没有响应：counter")));
    ExpectMessage("账单没有打印出来");
    EXPECT_EQ(db.Get("xs", unanswered).Int("djzt"), 1);
    queues.Thaw();
    // A job reported as not printed must not turn up once the server answers again.
    EXPECT_EQ(queues.Received("counter"), QStringList());
}

}  // namespace
}  // namespace mensaro
