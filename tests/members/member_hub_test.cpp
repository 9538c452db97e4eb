/*
 * Drives the member hub and the windows behind its tiles, then checks what they leave in the
 * database, the settings and the till's memory. The tests put their rows in place first, open a
 * tile by its caption and go on through buttons, fields and popup menus. Escape closes a window
 * and uncovers the hub again, which lets one test visit several tiles. The consumption test opens
 * its window directly, without the hub.
 */
#include "members/ui/member_hub.h"

#include "members/member_fixture.h"
#include "members/money/stored_value.h"
#include "members/money/top_up_rules.h"
#include "members/queries/ui/consumption_window.h"
#include "support/card_readers.h"

namespace mensaro {
namespace {

class MemberHub : public WithMembers<WindowTest> {
protected:
    void OpenTile(const QString& caption) {
        Open<Thy_main_frm>(dm);
        Click(caption);
    }
};

TEST_F(MemberHub, EachTileOpensItsWindowBehindItsRight) {
    // These two bookings give the top-up and transfer lists a row to show in their screenshots.
    TopUpMember(dm, {{zhang, adviser, now}, 100, 120, "充值在100到199之间赠送20"});
    TransferBalance(dm, {zhang, li, 30, adviser, dm.Today()});
    const std::tuple<QString, Right, QString> tiles[] = {
        {"会员管理", Right::Members, "hy_frm"},
        {"卡类型设置", Right::CardKinds, "hycard_frm"},
        {"卡充值方案设置", Right::TopUpRules, "chongmoneygz_frm"},
        {"推广会员提成", Right::MemberCommissions, "ywy_tc_frm"},
        {"会员办卡时间查询", Right::CardIssueQuery, "hy_ck_frm"},
        {"会员充值查询", Right::TopUpQuery, "chongmoneyck_frm"},
        {"会员转账查询", Right::TransferQuery, "ck_cardoperate_frm"},
        {"补卡/换卡查询", Right::ReissueQuery, "buka_ck_frm"},
        {"会员初始金额查询", Right::OpeningBalanceQuery, "hyk_chushije_frm"},
        {"积分兑换", Right::RedeemPoints, "xs_jf_frm"},
        {"积分兑换查看", Right::RedemptionQuery, "addjf_ck_frm"},
        {"操作方法说明", Right::None, "help_hy_frm"},
        {"M1读卡器设置", Right::None, "M1_seting_frm"},
        {"IC读卡器设置", Right::None, "ic_setting_frm"}};
    Open<Thy_main_frm>(dm);
    Screenshot();
    for (const auto& [caption, right, window] : tiles) {
        // A tile with a right is clicked twice, first with that right denied and then with nothing
        // denied. Tiles with Right::None have nothing to deny and go straight to the second click.
        if (right != Right::None) {
            till.Deny({right});
            Click(caption);
            ExpectMessage("您没有操作该功能的权限");
            till.Deny({});
        }
        Click(caption);
        EXPECT_EQ(TopName(), window);
        Screenshot("-hub");
        // The window has to be closed before the next round, because the next caption is looked
        // for on the hub.
        Press(Qt::Key_Escape);
    }
}

TEST_F(MemberHub, ANewCardKindTakesTheMembersWhoFollowTheirPoints) {
    // Only zhang gets this flag, with 50 points from the fixture. Saving the new kind has to move
    // the member over from gold without any edit of the member itself.
    db.Update("hy", zhang, {{"AutoUpdateCardKind", 1}});
    OpenTile("卡类型设置");
    Click("新增");
    Type("kaleixing", "银卡");
    Screenshot();
    // The points mode is written before its dialog opens, since the disabled jifen field checked
    // next depends on the mode found there.
    dm.ini.Write("sjsz", "JiFenFangShi", 1);
    Click("修改积分方式");
    EXPECT_FALSE(Find("jifen").isEnabled());
    Click("确定");
    EXPECT_EQ(Cells("shuoming").last(), "消费100元积一分");
    Press(Qt::Key_Escape);
    EXPECT_EQ(Member(zhang).Text("cardkind"), "银卡");
}

TEST_F(MemberHub, TopUpRulesAreStoredAtOnceAndTheirModeOnConfirming) {
    OpenTile("卡充值方案设置");
    Click("add_bands");
    Type("xiaxian", "100");
    Type("shangxian", "199");
    Type("zengsong", "20");
    Screenshot();
    Click("确定");
    Click("add_ratios");
    // The ratio is confirmed without typing a number, which is allowed for a new one; the real
    // value of 1.2 comes with the modification below.
    Click("确定");
    Click("modify_ratios");
    Type("zsbl", "1.2");
    Screenshot();
    Click("确定");
    Click("按充值比率（针对指定的卡类型）");
    Screenshot();
    Click("delete_bands");
    // Counted before the window is confirmed: deleting a band takes effect at once, while the mode
    // chosen above still waits for the button.
    EXPECT_EQ(Count("chongmoneygz"), 0);
    Click("确定");
    ExpectMessage("修改成功");
    // With the ratio mode stored, 100 paid gives 100 * 1.2 = 120. The band's bonus of 20 would
    // give the same sum, but that band is already deleted.
    EXPECT_EQ(TopUpTerms(dm, gold).OfferFor(100).czmoney, 120);
}

TEST_F(MemberHub, EachCommissionRowIsSavedByItself) {
    // Leaves a single row in the settings table, with the mode at 0, so the switch to true checked
    // below must come from the dialog.
    db.ExecSql("delete from xtsz");
    db.Insert("xtsz", {{"szname", "介绍人提成方式"}, {"szvalue", "0"}});
    OpenTile("推广会员提成");
    Type("edtywytc", "5");
    Click("按消费次数");
    Type("per_bill", "2.555");
    Click("确定");
    ExpectMessage("修改成功");
    EXPECT_EQ(dm.Commission.HyChongZhiYgTc, 5);
    EXPECT_TRUE(dm.Commission.JsrTcFs);
    // The third decimal does not survive: 2.555 is kept as 2.55, not 2.56.
    EXPECT_EQ(dm.Commission.JsrTcZ, 2.55);
}

TEST_F(MemberHub, PointsAreRedeemedThroughAListThatOnlyPicks) {
    OpenTile("积分兑换");
    Click("确定");
    ExpectMessage("请先选择会员信息");
    Click("查找");
    // Opened for picking, the member list must offer neither deletion nor the menu of other
    // operations; a double click hands the member back.
    EXPECT_FALSE(Shows("删除") || Shows("会员其它操作"));
    DoubleClickItem("grid", "张三");
    Type("edtjifen", "30");
    Type("mmobz", "换果盘");
    Screenshot();
    Click("确定");

    Click("积分兑换查看");
    EXPECT_EQ(Cells("jifen"), QStringList{"30"});
    OpenPopup("grid");
    ChooseMenu("删除");
    // Redeeming took 50 points down to 20, and deleting the record gives the 30 back.
    EXPECT_EQ(Member(zhang).Number("jifen"), 50);
}

TEST_F(MemberHub, TheTopUpListFiltersAndDeletes) {
    TopUpMember(dm, {{zhang, adviser, now}, 100, 120});
    TopUpMember(dm, {{li, adviser, now}, 50, 50});
    OpenTile("会员充值查询");
    OpenPopup("grid");
    ChooseMenu("显示过滤");
    Type("filter_mingcheng", "李");
    // The total follows the filter: only li's 50 is counted, not zhang's 120.
    EXPECT_EQ(Grid().Total("czmoney").Number(), 50);
    Screenshot();
    OpenPopup("grid");
    ChooseMenu("删除");
    ExpectMessage("删除成功");
    // The deletion hit the row left by the filter and took its 50 off li's balance again.
    EXPECT_EQ(Member(li).Number("ye"), 0);
    OpenPopup("grid");
    ChooseMenu("取消过滤");
    EXPECT_EQ(Cells("mingcheng"), QStringList{"张三"});
}

TEST_F(MemberHub, ConsumptionNarrowsToAMemberFoundByTextOrCard) {
    const int fish = db.Insert("sp", {{"mingcheng", "清蒸鲈鱼"}, {"danwei", "份"}});
    for (const int member : {zhang, li}) {
        // Each member gets one settled bill of 88 with one line of 88, so any sum over both is 176
        // and any sum for one is 88.
        const int bill = db.Insert("xs", {{"djzt", 1},
                                          {"jssj", now},
                                          {"hy_id", member},
                                          {"hy_mingcheng", Member(member)["mingcheng"]},
                                          {"zy_mingcheng", "A1"},
                                          {"xfjine", 88},
                                          {"ysjine", 88},
                                          {"gscc_id", db.Insert("gscc", {{"chuzhika", 88}})}});
        db.Insert("xsc", {{"xs_id", bill},
                          {"sp_id", fish},
                          {"sp_mingcheng", "清蒸鲈鱼"},
                          {"shuliang", 1},
                          {"jine", 88},
                          {"xfriqi", now}});
    }
    InsertMifareCard(dm, "8002");
    Open<Thy_xftj_frm>(dm);
    Click("读卡R");
    EXPECT_EQ(Cells("hy_mingcheng", "bills"), QStringList{"李四"});
    // "800" is the beginning of both 8001 and 8002, so the search cannot settle on one member and
    // offers a choice.
    Type("edthymc", "800");
    Click("查找");
    Screenshot("-choice");
    ClickItem("choices", "张三");
    EXPECT_THAT(Text("member"), Has("可用余额：100.00"));
    Screenshot();
    Click("清除");
    EXPECT_EQ(Cells("xscjine", "goods"), QStringList{"176.00"});
    SelectTab("当前单据明细");
    // One entry although two bills are listed: this tab holds the lines of the current bill alone.
    EXPECT_EQ(Cells("sp_mingcheng", "lines"), QStringList{"清蒸鲈鱼"});
    Click("打印");
    EXPECT_THAT(PrintPreview(printers), Has("176.00"));
}

}  // namespace
}  // namespace mensaro
