/*
 * Opens the option dialogs, fills them in and compares what they leave in three places: the
 * database settings, the ini file and the values that dm holds in memory. Some choices apply at
 * once, others wait for a reload or restart, so several tests open a dialog a second time to see
 * that it shows the stored choice and not the running one. Refusals are checked both through the
 * message in the dialog and through the exception of the function that saves.
 */
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>

#include "core/setting_rows.h"
#include "platform/text/passwords.h"
#include "settings/options/shop_options.h"
#include "settings/options/ui/opening_item_dialog.h"
#include "settings/options/ui/shop_option_dialogs.h"
#include "settings/options/ui/system_options.h"
#include "settings/printing/ui/print_settings.h"
#include "support/driver.h"
#include "support/print_queues.h"

namespace mensaro {
namespace {

class Options : public ShopWindowTest {};
ON_BOTH_ENGINES(Options);

TEST_P(Options, SystemOptionsSurviveASecondConfirmationBeforeARestart) {
    Open<Txtsz2_frm>(dm);
    // These fields belong to options that are still off and stay hidden until the clicks below
    // switch them on.
    for (const char* dependent : {"isAutoKX", "AutoKXSJ", "rounding_unit", "chushiSp", "fileCount"})
        EXPECT_FALSE(Shows(dependent));
    Choose("jzdno", "按所有时间单据序号");
    Choose("jzhzt", "清理");
    for (const char* option : {"isAutoKX", "CMP", "DCBNO", "chushi", "isbak", "四舍五入", "按照商品分类积分"})
        Click(option);
    Type("AutoKXSJ", "7");
    Choose("rounding_unit", "十");
    Type("duoshaoyuan", "100");
    Type("fanduoshao", "五");
    Type("fileCount", "1");
    Click("确定");
    ExpectMessage("保留文件最小要大于2");
    // The refused file count must stop the whole dialog from being saved, including options that
    // were valid.
    EXPECT_FALSE(dm.ini.ReadBool("Screen", "CMP"));
    Type("fileCount", "2");
    Screenshot();
    Click("确定");
    EXPECT_EQ(dm.Settings1.JieZhangMoLingDao, "十");
    // The rounding unit is already in force, but the screen option is stored without changing the
    // running value.
    EXPECT_FALSE(dm.ScreenCMP);

    // Confirming again before a restart writes every field back. If the dialog were filled from
    // the running values, this would undo the choices that were stored a moment ago.
    Open<Txtsz2_frm>(dm);
    Click("确定");
    dm.LoadAllSettings();
    const Tsjsz& time = dm.TimeSettings;
    EXPECT_EQ(Values({time.jzdno, time.jzhzt, time.isAutoKX, time.AutoKXSJ, dm.ScreenCMP, dm.DCBNO,
                      dm.Settings1.JieZhangYouHuiFangShi}),
              Values({1, "清理", true, 7, true, true, 2}));
    // The text 五 is no number and ends up stored as 0.
    EXPECT_EQ(dm.ini.ReadString("sjsz", "fanduoshao"), "0");
    EXPECT_EQ(dm.ini.ReadInt("sjsz", "JiFenFangShi"), 1);
    EXPECT_TRUE(dm.ini.ReadBool("PrintMain", "isprint"));
}

TEST_P(Options, PrintSettingsApplyAtOnceAndKeepAnotherTillsPrinters) {
    const int food = db.Insert("spfl", {{"mingcheng", "菜品"}});
    db.Insert("spfl", {{"mingcheng", "酒水"}, {"dyj", "二楼吧台"}});
    db.Insert("spfl", {{"mingcheng", "川菜"}, {"pid", food}});
    db.Insert("spfl", {{"mingcheng", "粤菜"}, {"pid", food}});
    WriteSettings(db, {{"全部打印的打印机名称", "二楼后厨"}});
    Open<Thtdy_frm>(dm);
    EXPECT_EQ(Text("QuanBuDaYinJi"), "二楼后厨");
    // Children follow their parent, indented by two spaces, so 川菜 stands in the second row
    // although it was inserted third.
    EXPECT_EQ(Find<QTableWidget>("categories").item(1, 0)->text(), "  川菜");
    EXPECT_FALSE(Find("categories").isEnabled());
    for (const char* option :
         {"需要进行分厨打印", "打印到指定打印机上", "打印到后厨总单上", "启用前台结账打印"})
        Click(option);
    // The 3 is the id of 川菜, not its row: the printers checked below come in order of insertion,
    // and 热菜 is the third of them.
    Choose("dyj:3", "热菜");
    Choose("qiantaiPrint", "前台");
    Screenshot();

    Click("不打印分类设置");
    // Ticking the parent ticks both children. What is stored names the children without the
    // parent, each followed by a semicolon, and is written when this inner dialog is confirmed,
    // before the outer one is saved.
    ClickItem("tree", "菜品");
    Press(Qt::Key_Space);
    Screenshot();
    Click("确定");
    EXPECT_EQ(dm.ini.ReadString("PrintSet", "HuLueFenLei"), "川菜;粤菜;");
    for (const char* design : {"后厨打印设计", "退菜打印设计"}) {
        Click(design);
        Press(Qt::Key_Escape);
    }
    Click("保存");

    // 酒水 was not touched, so its printer 二楼吧台 must come through the save unchanged.
    EXPECT_EQ(Texts(All("spfl"), "dyj"), QStringList({"", "二楼吧台", "热菜", ""}));
    // The settings in memory and a fresh load must agree: the first shows that the change applies
    // at once, the second that it was stored.
    for (const Txtsz1& saved : {dm.Settings1, Txtsz1::Load(db, dm.ini)}) {
        EXPECT_EQ(Values({saved.QuanBuDaYinJi, saved.TuiCaiDaYinLeiXing, saved.FenChuDaYin,
                          saved.FenChuDaYinFangShi, saved.qiantaiPrint, saved.CuiCaiDaYinJi}),
                  Values({"二楼后厨", "1001", true, -1, "前台", ""}));
    }
}

TEST_P(Options, ThePrintSettingsListThePrintServersQueuesAndKeepTheirChoicesWhenItIsSilent) {
    PrintQueues queues;
    printers.SendTo(queues.Server());
    queues.Add("kitchen");
    queues.Add("counter");
    WriteSettings(db, {{"全部打印的打印机名称", "kitchen"}});
    Open<Thtdy_frm>(dm);
    const auto offered = [this] {
        QStringList names;
        const auto& box = Find<QComboBox>("qiantaiPrint");
        for (int item = 0; item < box.count(); ++item) names << box.itemText(item);
        return names;
    };
    EXPECT_EQ(offered(), QStringList({"counter", "kitchen", "PDF"}));
    Press(Qt::Key_Escape);

    // From here the server no longer answers. Opening the dialog must give up waiting within six
    // seconds and offer PDF alone.
    queues.Freeze();
    QElapsedTimer clock;
    clock.start();
    Open<Thtdy_frm>(dm);
    EXPECT_LT(clock.elapsed(), 6000);
    EXPECT_THAT(Labels().join('\n'), Has("打印服务没有响应，列表中只有 PDF"));
    EXPECT_EQ(offered(), QStringList{"PDF"});
    // The stored printer is not among the names now offered, yet it must still be shown, or saving
    // would blank it.
    EXPECT_EQ(Text("QuanBuDaYinJi"), "kitchen");
    Screenshot("-silent");
    Click("保存");
    EXPECT_EQ(Txtsz1::Load(db, dm.ini).QuanBuDaYinJi, "kitchen");
}

TEST_P(Options, MealPeriodsMustNotOverlap) {
    // The eight numbers are start and end hours in pairs. Here 22 to 2 runs past midnight and
    // takes in hour 1, which 1 to 6 claims too.
    EXPECT_REFUSED(SaveMealPeriods(dm, {{22, 2, 1, 6, 10, 12, 14, 16}}), "在区间之内有重复的数据");
    EXPECT_REFUSED(SaveMealPeriods(dm, {{8, 8, 1, 6, 10, 12, 14, 16}}), "在区间之内有重复的数据");
    // Two periods run past midnight here, 22 to 2 and 23 to 1, and that gets the message about end
    // and start instead.
    EXPECT_REFUSED(SaveMealPeriods(dm, {{22, 2, 23, 1, 10, 12, 14, 16}}), "结束时间必须大于开始时间");
    SaveMealPeriods(dm, {});

    Open<Tcanduan_frm>(dm);
    EXPECT_EQ(Text("end4"), "05:59:59");
    Choose("end4", "23:59:59");
    Screenshot();
    Click("确定");
    // An end shown as 23:59:59 is held as hour 24: bounds are full hours, and the end is the first
    // hour outside the period.
    EXPECT_THAT(dm.TimeBetween.Bounds, testing::ElementsAre(6, 10, 10, 16, 16, 21, 21, 24));
    EXPECT_EQ(Count("canduan"), 1);
}

TEST_P(Options, TheOpeningItemIsAPlainDishAndStaysChosenUntilTheRestart) {
    const int printed = db.Insert("spfl", {{"mingcheng", "热菜"}, {"dyj", "热菜"}});
    // None of these three may be offered, nor may the dish below whose category has a printer,
    // which leaves two to choose from.
    for (const char* flag : {"sftc", "sfjkc", "sfdb"}) db.Insert("sp", {{"mingcheng", "不可选"}, {flag, 1}});
    db.Insert("sp", {{"mingcheng", "宫保鸡丁"}, {"spfl_id", printed}});
    db.Insert("sp", {{"mingcheng", "纸巾"}, {"pinyin", "zj"}});
    const int tableware = db.Insert("sp", {{"mingcheng", "餐具"}, {"pinyin", "cj"}});
    Open<Tkdsp_frm>(dm);
    Click("查找");
    EXPECT_EQ(Cells("mingcheng"), QStringList({"纸巾", "餐具"}));
    Screenshot();
    Type("search", "cj");
    Press(Qt::Key_Return);
    Choose("leixing", "按台位");
    Screenshot();
    Click("确定");
    Answer("是否现在重启", false);
    // The answer was no, so the running value stays at its default while the choice is already
    // stored, as the reopened dialog shows.
    EXPECT_EQ(dm.Settings1.KaiDanShangPinBianHao, "0");

    Open<Tkdsp_frm>(dm);
    EXPECT_EQ(Text("mingcheng"), "餐具");
    Click("确定");
    Answer("是否现在重启", true);
    EXPECT_EQ(ReadSetting(db, "开单商品编号"), QString::number(tableware));
    EXPECT_EQ(ReadSetting(db, "开单商品类型"), "按台位");
    // The list holds one command, so refusing the restart the first time ran nothing.
    EXPECT_EQ(till.commands_run, QList{Command::Terminate});
}

TEST_P(Options, TerminalNamesAreUniqueAndNotReserved) {
    Open<TportName_frm>(dm);
    Type("mingcheng", "二楼");
    Click("增加");
    Click("增加");
    ExpectMessage("不能添加重复的名称");
    EXPECT_REFUSED(AddTerminalName(dm, "系统默认端"), "该字被系统所用");
    Screenshot();
    Click("删除");
    // Compares the whole text, since Answer is given just a part of it.
    EXPECT_EQ(qobject_cast<QMessageBox*>(Top())->text(),
              "如果该端口号有尚未交接的金额，删除之后，该金额就无法交接。是否删除？\n");
    Answer("是否删除", true);
    EXPECT_EQ(Count("duankou"), 0);
    Click("删除");  // on the empty list
    Answer("是否删除", true);
    EXPECT_EQ(TopName(), "portName_frm");
}

TEST_P(Options, TheOperationPasswordIsKeptUntouchedAndRemovedWhenEmptied) {
    Open<Tmg_data_frm>(dm);
    Type("password", "8888");
    Click("结账时优惠");
    Type("free_amount", "1200");
    Screenshot();
    Click("确定");
    Open<Tmg_data_frm>(dm);
    // The password field is left alone here. Were its content saved again as a new password, 8888
    // would no longer match.
    Click("确定");
    const QString stored = OperationPassword(db, protection::kBillDiscount).value();
    EXPECT_TRUE(IsPasswordDigest(stored) && PasswordMatches("8888", stored));
    EXPECT_EQ(ReadSetting(db, protection::kFreeAmount), "1200");
    EXPECT_EQ(ReadSetting(db, protection::kOnAccount), "否");

    Open<Tmg_data_frm>(dm);
    // An emptied field differs from an untouched one: it removes the password, and the lookup then
    // returns no value.
    Type("password", "");
    Click("确定");
    EXPECT_FALSE(OperationPassword(db, protection::kBillDiscount));
    till.Deny({});
    EXPECT_REFUSED(Tmg_data_frm(dm, nullptr), "只有系统默认的管理员可以进入");
}

}  // namespace
}  // namespace mensaro
