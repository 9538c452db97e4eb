/*
 * Drives the cash windows the way a cashier does, by clicking, typing and reading fields, and
 * checks the result in messages, print previews, exported files and table rows. The tests on
 * bills, handovers and cash entries run on both database engines, while the drawer and display
 * test works on the ini settings and a pseudo terminal. Messages and questions have to be answered
 * in the order in which the windows raise them. Where the clock matters, a test sets it before
 * writing rows, because shifts are told apart by time.
 */
#include "cash_desk.h"
#include "checkout/cash/ui/cash_box_settings.h"
#include "checkout/cash/ui/cash_entry_windows.h"
#include "checkout/cash/ui/handover_list.h"
#include "checkout/cash/ui/handover_window.h"
#include "checkout/closed/ui/closed_bill_lists.h"
#include "platform/files/xls.h"
#include "support/print_queues.h"
#include "support/pseudo_terminal.h"

namespace mensaro {
namespace {

class CashWindows : public CashDeskWindowTest {};
ON_BOTH_ENGINES(CashWindows);

// One click on 打印 must not send a slip to the kitchen because its queue comes first by name.
TEST_P(CashWindows, PreviewsStartOnTheFrontDeskPrinterOfAServerWithoutADefault) {
    // "bar" comes first by name, so finding "counter" in the preview proves that the choice came
    // from qiantaiPrint.
    PrintQueues queues;
    for (const char* queue : {"bar", "counter", "kitchen"}) queues.Add(queue);
    printers.SendTo(queues.Server());
    dm.Settings1.qiantaiPrint = "counter";
    PayBill(dm, Lunch(table1));

    Open<Tjzd_frm>(dm, BillListUse::Work);
    ClickItem("grid", "001");
    OpenPopup("grid");
    ChooseMenu("打印");
    EXPECT_EQ(Text("printer"), "counter");
    Click("打印");
    Open<Tjjb_frm>(dm);
    Choose("jiaobr_id", "小王");
    Choose("jiebr_id", "李师傅");
    Click("确定");
    EXPECT_EQ(Text("printer"), "counter");
    Click("打印");
    // One slip from the bill list and one from the handover, with nothing sent to the other two
    // queues.
    EXPECT_EQ(queues.Tally(""), "counter=2");
}

TEST_P(CashWindows, AShiftIsHandedOverListedAndPrinted) {
    SetNow("2026-03-18 09:00:00");
    // The earlier handover leaves 200 in the till, which the next shift starts with.
    SaveHandover(dm, Shift::Load(dm), {chef, waiter, 0, 200});
    SetNow("2026-03-18 14:00:00");
    // The deposit was counted already, so this bill brings the shift 68 in cash. The next one is
    // paid from the card and brings none; less the 30 of expense, 38 remain.
    PayBill(dm, Lunch(table1, 20, true));
    PayBill(dm, Lunch(table1), {.hy_id = member, .by_member_card = true});
    const int mistake = AddCashEntry(dm, {kOtherExpense, "", "水费", "30", "", waiter, now}).Id();

    Open<Tjjb_frm>(dm);
    EXPECT_EQ(Text("zje") + " " + Text("jbjine") + " " + Text("jiaobr_id"), "38.00 238 小王");
    // The two fields share the 238 in the till: handing over 200 leaves 38, and leaving 50 would
    // hand over 188.
    Type("jbjine", "200");
    EXPECT_EQ(Text("yljine"), "38");
    Type("yljine", "50");
    Screenshot();
    Click("打印设计");
    Click("关闭");
    Click("确定");
    ExpectMessage("请填写接班员工");
    Choose("jiebr_id", "李师傅");
    // Deleting the expense behind the open window makes its figures stale. Confirming is refused
    // and the figures are loaded again: 200 + 68 - 50 = 218, with the typed 50 kept.
    DeleteCashEntry(dm, mistake);
    Click("确定");
    ExpectMessage("操作失败");
    EXPECT_EQ(Text("zje") + " " + Text("jbjine"), "68.00 218");
    SelectTab("商品分类信息");
    EXPECT_EQ(Cells("shuliang"), QStringList({"4", "2"}));
    Click("确定");
    EXPECT_THAT(PrintPreview(printers),
                AllOf(Has("现金总额 68.00"), Has("交班金额 218.00"), Has("已结 2"), Has("午餐段")));
    EXPECT_EQ(TopName(), "");

    Open<Tjjb_ck_frm>(dm);
    EXPECT_EQ(Cells("yljine"), QStringList({"200.00", "50.00"}));
    Screenshot();
    Click("导出");
    ChooseFile(dm.Path("shifts.xls"));
    EXPECT_EQ(ReadXls(dm.Path("shifts.xls")).last().mid(4, 2), (Values{218, 50}));
    // Cuts off the handover of 09:00, so that the popup acts on the later one. Its sales are 88 +
    // 68.40.
    SetTime("from", "2026-03-18 10:00:00");
    Click("查询");
    OpenPopup("grid");
    ChooseMenu("打印");
    printers.jobs.last().Screenshot();
    EXPECT_THAT(printers.jobs.last().Text(), AllOf(Has("销售收入合计 156.40"), Has("李师傅")));
}

TEST_P(CashWindows, IncomeAndExpenseAreEnteredListedAndDeleted) {
    Open<Tgsqtzc_frm>(dm);
    Click("确定");
    ExpectMessage("经办人必须添加");
    Choose("yg_id", "小王");
    Click("确定");
    ExpectMessage("请添加公司收支项目");
    Type("srxm", "水费");
    Click("确定");
    ExpectMessage("请添加公司收支金额");
    Type("jine", "100.344");
    Type("bz", "三月份");
    Screenshot();
    // The failure strikes once. The second click succeeds with the same input, which shows that
    // the window kept it.
    till.FailAt("insert into gsqtsz");
    Click("确定");
    ExpectMessage("添加失败");
    Click("确定");
    Answer("是否打印单据", true);
    EXPECT_THAT(PrintPreview(printers), AllOf(Has("水费"), Has("壹佰零拾零元叁角肆分"), Has("小王")));
    ExpectMessage("添加成功");
    // After a success the item stays for the next entry and the amount is emptied.
    EXPECT_EQ(Text("srxm") + Text("jine"), "水费");
    Click("取消");

    Open<Tgsqtsr_frm>(dm);
    Choose("yg_id", "小王");
    Type("srxm", "废品");
    Type("jine", "30");
    Click("确定");
    Answer("是否打印单据", false);
    ExpectMessage("添加成功");
    Click("取消");

    Open<Tgsqtsrlb_frm>(dm);
    // Expenses are listed as negative amounts, so the printed total is 30 - 100.34 = -70.34.
    EXPECT_EQ(Cells("jine"), QStringList({"-100.34", "30.00"}));
    Screenshot();
    Click("打印");
    EXPECT_THAT(PrintPreview(printers), Has("-70.34"));
    // Narrows the list to income, so the popup commands below, deletion included, act on the 30
    // yuan entry.
    Click("收入");
    OpenPopup("grid");
    ChooseMenu("查看");
    EXPECT_THAT(PrintPreview(printers), Has("叁拾零元"));
    OpenPopup("grid");
    ChooseMenu("保存布局");
    ExpectMessage("列状态保存成功!");
    OpenPopup("grid");
    ChooseMenu("设计打印单据");
    EXPECT_EQ(Top()->windowTitle(), "打印设计 - 公司其他收入");
    Click("关闭");
    till.FailAt("delete from gsqtsz");
    // The first round meets the failure and must leave the entry in place for the second to
    // delete.
    for (const bool fails : {true, false}) {
        OpenPopup("grid");
        ChooseMenu("删除");
        Answer("确认要删除？", true);
        if (fails) ExpectMessage("删除失败");
    }
    EXPECT_EQ(Texts(All("gsqtsz"), "lx"), QStringList{"支出"});
}

class DrawerAndDisplay : public WindowTest {};

TEST_F(DrawerAndDisplay, AreTestedSavedAndTheDisplayFollowsItsTick) {
    PseudoTerminal display;
    // COM2 leads to the pseudo terminal and COM3 to a path with nothing behind it. The stored COM9
    // has no entry, so the window starts without a usable port and asks for one.
    dm.ini.Write("ports", {{"COM2", display.Device()}, {"COM3", dm.Path("nothing")}});
    dm.ini.Write("kx", "duankou", "COM9");
    const Action edit = [this] { EditDrawerAndDisplay(dm, nullptr); };
    Run(edit);
    EXPECT_EQ(Text("Port") + " " + Text("PrinterType"), "LPT1 EPSON及POS58兼容");
    Click("测试");
    ExpectMessage("请选择客显的端口号");
    Choose("duankou", "COM3");
    Click("测试");
    ExpectMessage("端口错误");
    Choose("duankou", "COM2");
    Click("测试");
    ExpectMessage("测试成功");
    EXPECT_TRUE(display.Read().endsWith("123456\r"));
    SetChecked("lj", true);
    SetChecked("Avaiable", true);
    Screenshot();
    Click("确定");
    EXPECT_TRUE(dm.CustomerDisplayOn());
    EXPECT_TRUE(dm.ini.ReadBool("CashBoxSetting", "Avaiable"));

    // Unticking takes effect on the running display at once, whereas the ini file changes on 确定.
    // After 取消 the display is therefore off and the stored setting still true.
    Run(edit);
    SetChecked("lj", false);
    Click("取消");
    EXPECT_FALSE(dm.CustomerDisplayOn());
    EXPECT_TRUE(dm.ini.ReadBool("kx", "lj"));
}

}  // namespace
}  // namespace mensaro
