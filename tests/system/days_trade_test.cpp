// One day of a restaurant, from an empty database, through the real windows alone.
#include "app/command_table.h"
#include "books.h"
#include "support/driver.h"
#include "tableservice/map/ui/cell_grid.h"
#include "tableservice/map/ui/main_window.h"

namespace mensaro {
namespace {

// Plays a trading day by clicking and typing in the shop's windows, then compares the hand-over,
// the reports and the books with sums worked out beforehand. Small helpers open windows and fill
// in fields; the larger steps build on them and share one database, one clock and the recorded
// print jobs. Their order matters: stock, member and reservation must exist before they are used,
// and the hand-over sets the time that the backup's folder is named after. Changing a price or a
// portion alters the figures expected in later steps.
class DaysTrade : public ShopWindowTest {
protected:
    // Opens a window of the navigation.
    void Go(const QString& hub, const QString& page, const QString& tile) {
        Click(hub);
        // The system settings are opened without choosing a page, so callers pass an empty one.
        if (hub != "系统设置") SelectTab(page);
        Click(tile);
    }
    void BackToTheMap() {
        while (TopName() != "Main_frm") Press(Qt::Key_Escape);
    }
    void Add(const QString& button, const Row& fields) {
        Click(button);
        for (const QString& name : fields.Names()) Type(name, fields.Text(name));
        Click("确定");
    }
    void AtTable(const QString& code, Qt::Key key) {
        Type("sEdit1", code);
        Press(key);
    }
    void TableMenu(int index, const QString& item) {
        // The index counts map cells from 0: with tables 001 to 004, index 2 is table 003.
        auto& map = Find<CellGrid>("Mgrid1");
        ClickAt(map.viewport(), map.CellRect(index).center(), Qt::RightButton);
        ChooseMenu(item);
    }
    // `dishes` are pinyin initials, one portion for each.
    void Seat(const QString& code, const QStringList& dishes) {
        AtTable(code, Qt::Key_F1);
        Type("edtrs", "2");
        Click("确定");
        AtTable(code, Qt::Key_F2);
        // Enter follows each code, the last one included, so gbjd and pj are typed as gbjd, Enter,
        // pj, Enter. Repeating a code orders another portion.
        TypeText(dishes.join('\n') + '\n');
        Click("确定");
    }
    void PayCash(const QString& code, const QString& due, const QString& paid, const QString& change) {
        AtTable(code, Qt::Key_F3);
        Type("edtzfjine", paid);
        EXPECT_EQ(Text("lblysjine") + " " + Text("lblzljine"), due + " " + change);
        Click("ok");
    }

    void SetUpTheShop() {
        Go("基础数据", "基础信息", "仓库信息");
        Add("新增", {{"mingcheng", "吧台"}});
        Press(Qt::Key_Escape);
        Click("员工信息");
        Add("新增", {{"mingcheng", "李娜"}});
        Press(Qt::Key_Escape);
        Click("供货商信息");
        Add("新增", {{"mingcheng", "顺发商行"}});
        Press(Qt::Key_Escape);
        Click("台位信息");
        Add("新增分类", {{"mingcheng", "大厅"}});
        ClickItem("tree", "01-大厅");
        Add("批量新增", {{"edtfrom", "001"}, {"edtto", "004"}});
        Press(Qt::Key_Escape);

        Click("商品信息");
        Add("新增分类", {{"mingcheng", "菜单"}});
        ClickItem("tree", "01-菜单");
        Add("新增", {{"mingcheng", "宫保鸡丁"}, {"danjia", 38}});
        Add("新增", {{"mingcheng", "清蒸鲈鱼"}, {"danjia", 88}});
        // Beer is entered without Add, which can only type into fields, because sfjkc has to be
        // clicked as well. It is the one item that the stock list shows later.
        Click("新增");
        Type("mingcheng", "啤酒");
        Type("danjia", "10");
        Click("sfjkc");
        Click("确定");
        BackToTheMap();

        Go("系统设置", {}, "打印设置");
        SetChecked("打印后厨总单", true);
        Choose("QuanBuDaYinJi", "热菜");
        SetChecked("启用前台结账打印", true);
        Choose("qiantaiPrint", "前台");
        Click("保存");
        BackToTheMap();
    }

    void BuyTwoDozenBeersAtFour() {
        Go("基础数据", "基本业务", "公司进货");
        Click("choose_partner");
        DoubleClickItem("grid", "顺发商行");
        Choose("yg_id", "李娜");
        Click("增加商品");
        Type("danjia", "4");
        // 24 at 4 make the 96 that the hand-over expects under jh.
        Type("shuliang", "24\n");
        Click("保存");
        Click("确定");
        BackToTheMap();
    }

    void EnrolAMemberWhoPaysIn200() {
        Click("会员管理");
        Click("卡类型设置");
        Add("新增", {{"kaleixing", "银卡"}});
        Press(Qt::Key_Escape);
        Click("会员管理");
        Click("新增");
        Type("mingcheng", "张三");
        Type("cardno", "8001");
        Choose("cardkindno", "银卡");
        Click("确定");
        Click("会员其它操作");
        ChooseMenu("充值");
        Type("sfmoney", "200");
        Choose("zyid", "李娜");
        Click("确定");
        ExpectMessage("充值成功");
        BackToTheMap();
    }

    void ReserveAFishWithADepositOf100() {
        Click("预订管理");
        Click("新增");
        Type("xingming", "赵先生");
        Type("shouji", "13900001111");
        Click("新增预订台位");
        DoubleClickItem("tables", "003");
        EditCell("tables_chosen", 0, "ydjine", "100");
        Click("确定");
        Click("新增预订商品");
        DoubleClickItem("menu", "清蒸鲈鱼");
        Click("确定");
        Click("确定");
        BackToTheMap();
    }

    // Two chickens and four beers, one of them returned: 106. Paid in cash by mistake, then by the member's
    // card.
    void ServeTheMember() {
        Seat("001", {"gbjd", "gbjd", "pj", "pj", "pj", "pj"});
        EXPECT_THAT(printers.jobs.last().Text(), testing::AllOf(Has("宫保鸡丁"), Has("啤酒")));
        ClickItem("lines", "啤酒");
        Click("退菜");
        Click("确定");
        PayCash("001", "106.00", "110", "4.00");

        Click("帐单管理");
        ChooseMenu("帐单管理");
        Click("反结账");
        // Undoing the payment lets the same bill be paid again at table 001. If its 106 stayed in
        // cash as well, the hand-over would show 340 there instead of 234.
        Answer("是否确定进行反结账操作？", true);
        BackToTheMap();
        AtTable("001", Qt::Key_F3);
        Type("edthymc", "8001\n");
        Click("会员卡结账");
        EXPECT_THAT(printers.jobs.last().Text(), testing::AllOf(Has("106.00"), Has("8001")));
    }

    // Their fish, and the next table's fish and chicken: 214, of which the deposit has paid 100.
    void ServeTheReservation() {
        SetNow("2026-03-18 13:35:00");
        Seat("002", {"qzly", "gbjd"});
        Click("预订管理");
        Click("抵达");
        SetChecked("chk_yd_xzxf", true);
        Click("确定");
        BackToTheMap();
        // The reserved fish at 88 is joined by the other bill's 88 + 38, which makes 214. The
        // merged bill stays on table 003, so the move below starts from the same cell, and table
        // 002 can be seated again afterwards.
        TableMenu(2, "合并账单");
        DoubleClickItem("bills", "002");
        Click("确定");
        TableMenu(2, "更换台位");
        Type("edtghtw", "004");
        Press(Qt::Key_F3);
        // The amount due is still the whole bill; the deposit shows in the change: 100 + 120 - 214
        // = 6.
        PayCash("004", "214.00", "120", "6.00");
    }

    void SellAChickenByBankCardAndTwoBeersToGo() {
        Seat("002", {"gbjd"});
        AtTable("002", Qt::Key_F3);
        Click("联合结账");
        SetChecked("银行卡支付", true);
        Type("yinhangka", "38");
        Click("确定");

        Press(Qt::Key_F10);
        Press(Qt::Key_Plus);
        TypeText("pj\n2\n");
        Press(Qt::Key_Escape);
        TypeText(".50\n\n");
        BackToTheMap();
    }

    // Sales of 378 are 234 in cash, 106 from the member's card and 38 by bank card. The two card
    // sums stay out of the drawer, which holds 200 - 96 + 234 = 338.
    void HandOver() {
        SetNow("2026-03-18 22:00:00");
        Click("交班");
        Choose("jiaobr_id", "李娜");
        Choose("jiebr_id", "李娜");
        Click("确定");
        PrintPreview(printers);
        // In the drawer: the top-up of 200, less 96 for the beer, and cash sales of 214 and 20.
        EXPECT_THAT(Last("jjb"), HasFields(Row{{"hyczsr", 200},
                                               {"jh", 96},
                                               {"xsxianjin", 234},
                                               {"hycard", 106},
                                               {"xsyinhangka", 38},
                                               {"xs", 378},
                                               {"zje", 338}}));
    }

    void ReadTheReports() {
        Go("经营统计", "经理查看", "账单查询");
        // The four bills are 106, 214, 38 and 20. The merged tables count as one bill, and the
        // payment that was undone adds none.
        EXPECT_EQ(Grid().AllRows().size(), 4);
        EXPECT_EQ(Grid().Total("ysjine"), 378);
        Press(Qt::Key_Escape);
        Click("库存列表");
        // 24 beers bought, 4 served, 1 of them returned and 2 sold to go: 24 - 4 + 1 - 2 = 19.
        EXPECT_EQ(Cells("zsl"), QStringList{"19"});
        Press(Qt::Key_Escape);
        Click("会员信息");
        // The top-up of 200 less the bill of 106.
        EXPECT_EQ(Cells("ye"), QStringList{"94.00"});
        BackToTheMap();
    }

    void BackUpClearAndRestore() {
        Go("系统设置", {}, "备份/恢复");
        Click("备份");
        ExpectMessage("数据库备份成功！");
        Press(Qt::Key_Escape);
        Click("清空所有数据");
        Answer("是否清空所有数据", true);
        ExpectMessage("清理成功");
        // Without this check, a clearing that removed nothing would let the reports after the
        // restore pass on the old rows.
        EXPECT_EQ(Count("xs"), 0);

        Click("备份/恢复");
        SelectTab("数据恢复");
        // The folder carries the time that HandOver set, 22:00:00, so changing the clock there
        // changes this path.
        Type("path", dm.Path("databak/2026_03_18 22_00_00/sqlkavrel.dat"));
        Click("恢复");
        ExpectMessage("数据恢复成功！");
        BackToTheMap();
    }
};
ON_BOTH_ENGINES(DaysTrade);

TEST_P(DaysTrade, AddsUpFromTheFirstDishToTheRestoredBackup) {
    BindCommands(dm);
    Open<TMain_frm>(dm);
    SetUpTheShop();
    BuyTwoDozenBeersAtFour();
    EnrolAMemberWhoPaysIn200();
    ReserveAFishWithADepositOf100();
    ServeTheMember();
    ServeTheReservation();
    SellAChickenByBankCardAndTwoBeersToGo();
    HandOver();
    ReadTheReports();
    BackUpClearAndRestore();
    // The same figures as before the backup must come back from the restored data.
    ReadTheReports();
    // An empty list means that no difference was found. Coming last, the audit covers the restored
    // database.
    EXPECT_EQ(CheckBooks(db), QStringList());
}

}  // namespace
}  // namespace mensaro
