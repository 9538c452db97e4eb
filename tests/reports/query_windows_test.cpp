/*
 * Opens the query windows over three days of trade and compares their grids, printed pages,
 * exports and pictures with figures worked out from that trade. The fixture fills the shop in its
 * constructor, so a test body starts with the bills in place or with none. The same steps run in
 * both cases, and Traded() picks the expected result. The sums rest on the bills described at
 * TradingHistory, so a change there shifts the figures here.
 */
#include "reports/bills/ui/bill_query_windows.h"
#include "reports/guests/ui/guest_windows.h"
#include "reports/sales/ui/sales_windows.h"
#include "reports/staff/ui/commission_window.h"
#include "reports/takings/ui/takings_windows.h"
#include "support/driver.h"
#include "trading_history.h"

namespace mensaro {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

// Each test runs on a shop that has traded, and on one that has not.
class QueryWindows : public WindowTest, public TradingHistory, public testing::WithParamInterface<bool> {
protected:
    // The cast picks the constructor that takes a shop; a plain *this would also match
    // TradingHistory's copy constructor. WindowTest has to stay the first base, because
    // TradingHistory reads shop.dm while it is being built.
    QueryWindows() : TradingHistory(static_cast<Shop&>(*this)) {
        if (Traded()) Trade();
    }

    static bool Traded() { return GetParam(); }
    // The two runs get pictures of different names: "-pie" after trading, "-pie-empty" without.
    void Picture(const QString& suffix = {}) { Screenshot(Traded() ? suffix : suffix + "-empty"); }

    void QueryFrom16th() {
        SetTime("from", "2026-03-16");
        Click("查找");
    }

    // `figures` are on the page only after trading.
    void ExpectPrint(const QString& title, const QString& figures) {
        // The title has to be on the page in both runs; the figures must be missing when there was
        // no trade, so a stale or invented sum fails too.
        Click("打印");
        const QString page = PrintPreview(printers);
        EXPECT_THAT(page, Has(title));
        EXPECT_EQ(page.contains(figures), Traded()) << page.toStdString();
    }

    void ExpectExport(const QString& text) {
        // A new number for each export keeps a second one in the same test from being judged by
        // the first one's file.
        const QString file = dm.Path(QString("export%1").arg(++exports_));
        Click("导出");
        ChooseFile(file + ".txt");
        EXPECT_EQ(DecodeText(ReadFile(file + ".txt")).contains(text), Traded());
    }

    QString Reprint(const QString& tables) {
        // The row has to be chosen first, since the popup menu prints the bill that is selected in
        // the grid.
        ClickItem("grid", tables);
        OpenPopup("grid");
        ChooseMenu("打印");
        return PrintPreview(printers);
    }

private:
    int exports_ = 0;
};
INSTANTIATE_TEST_SUITE_P(, QueryWindows, testing::Bool(),
                         [](const auto& run) { return run.param ? "Traded" : "New"; });

TEST_P(QueryWindows, Commissions) {
    if (Traded()) {
        // Trade() makes no members, so the two commissions that come from them are inserted here:
        // 3 for bringing the member in, 2 for the recharge.
        const int member = db.Insert("hy", {{"mingcheng", "张三"},
                                            {"cardno", "8001"},
                                            {"bkriqi", now},
                                            {"zyid", chef},
                                            {"zyxm", "李师傅"},
                                            {"zytc", 3}});
        db.Insert("hychongmoney", {{"hybianhao", member},
                                   {"riqi", now},
                                   {"sfmoney", 200},
                                   {"czmoney", 220},
                                   {"zyid", waiter},
                                   {"zytc", 2}});
    }
    Open<Tygtc_ck_frm>(dm);
    Picture();
    SetTime("from", "2026-03-18");  // not queried yet
    // The title still shows the range of the last query, not the date just typed. The total is the
    // sum of the four pages below: 8.80 on sales, 2.00 on the recharge, 3 for the new member and
    // 5.00 for the introduced bill.
    ExpectPrint("2026-02-18 至 2026-03-18", "合计 18.80");
    for (const auto& [page, figures] : {std::pair{"销售提成", "8.80"},
                                        {"会员充值提成", "200.00 220.00 2.00"},
                                        {"介绍会员提成", "张三 8001"},
                                        {"介绍人提成", "合计 5.00"}}) {
        SelectTab(page);
        ExpectPrint(page, figures);
    }
    ExpectExport("李师傅");
    ClickItem("tree", "小王");
    Click("查询");
    SelectTab("总提成");
    // What remains for this employee is the 2 from the recharge, which was entered under the
    // waiter.
    EXPECT_EQ(Grid("总提成").Total("total_zytc").Number(), Traded() ? 2 : 0);
}

TEST_P(QueryWindows, SettledBillsAndTheirReprints) {
    // The number begins with 001, so a reprint that looked tables up by prefix would bring this
    // name onto the bill of table 001.
    AddTable("0011", "加桌", hall);
    Open<Tck_xxzd_frm>(dm);
    Picture();
    ExpectExport("002,003");
    if (!Traded()) return;
    // Three portions were ordered and one returned, which leaves 2.
    EXPECT_THAT(Reprint("001"), AllOf(Has("宫保鸡丁 2份"), Has("靠窗"), Not(Has("加桌"))));
    EXPECT_THAT(Reprint("002,003"), Has("中厅,门口"));
    ClickItem("tree", "银行卡结账不为零");
    // The merged bill took 60 by bank card; no other checkout in the history uses one. Its lines
    // come from both tables, the fish from 002 and the chicken from 003.
    EXPECT_THAT(Cells("zy_mingcheng"), ElementsAre("002,003"));
    EXPECT_THAT(Cells("sp_mingcheng", "lines"), ElementsAre("清蒸鲈鱼", "宫保鸡丁"));
    ClickItem("tree", "储值卡结账不为零");
    EXPECT_TRUE(Grid("lines").IsEmpty());
    ClickItem("tree", dm.LoginUser.name);
    EXPECT_EQ(Cells("zy_mingcheng").size(), 4);
    Type("search", "外卖");
    Press(Qt::Key_Return);
    EXPECT_THAT(Cells("sp_mingcheng", "lines"), ElementsAre("啤酒"));
}

TEST_P(QueryWindows, BillsByTillAndOpenBills) {
    // Both runs click this till in the tree, so it gets a row of its own; trading merely puts the
    // name into the settings for one checkout.
    db.Insert("duankou", {{"mingcheng", "二楼"}});
    Open<Tck_sydzd_frm>(dm);
    Picture();
    ClickItem("tree", "二楼");
    ExpectPrint("按收银端账单查询", "合计 126.00 16.00 110.00");
    if (Traded()) {
        EXPECT_THAT(Reprint("002,003"), Has("110.00"));
    }
    Press(Qt::Key_Escape);

    Open<Tdqzd_frm>(dm);
    Picture();
    // The room's fee of 20 and the cucumber of 12 on the reversed bill, which counts as open
    // again.
    EXPECT_EQ(Grid().Total("xfjine").Number(), Traded() ? 32 : 0);
    EXPECT_EQ(Grid("lines").IsEmpty(), !Traded());
}

TEST_P(QueryWindows, Revenue) {
    Open<Tck_yysr_frm>(dm);
    Picture();
    // Takings are 70 + 20 + 110 + 38 = 238, of which 38 went on account and 200 was paid. The
    // first 22 is the discounts, 6 + 16, and the other is the bill closed free of charge, 12 + 10;
    // the two are equal by chance.
    ExpectPrint("按餐段统计", "合计 238.00 200.00 38.00 22.00 22.00");
    SelectTab("按收银端口统计");
    ExpectPrint("按餐段、收银端统计", "二楼 夜宵 110.00");
    SelectTab("日期");
    // A bill counts on the day it is closed: the merged one was opened on the 16th but paid at
    // 01:00 on the 17th, so that day has 110 + 38 = 148.
    ExpectPrint("按日期统计", "2026-03-17 148.00");
    SelectTab("按收银端口统计");
    ExpectPrint("按日期、收银端统计", "二楼 2026-03-17 110.00");
    ExpectExport("二楼");

    SelectTab("餐段图表");
    Picture("-pie");
    Click("导出");
    ExpectMessage("图表不能导出");
    SelectTab("日期图表");
    Click("确定");
    Picture("-bars");
    Click("打印设计");
    ExpectMessage("图表不能打印");
    Click("毛利图表");
    Picture();
    SelectTab("柱状图");
    Click("优惠");
    Click("查询");
    Picture("-bars");
}

TEST_P(QueryWindows, BusinessAndOverallStatistics) {
    Open<TYingYeTongJi_frm>(dm);
    QueryFrom16th();
    Picture();
    Click("按月统计");
    Click("查找");
    // Nine bills, with merged tables counted one by one and the takeaway and the open bills
    // included. The guests are 2 + 3 + 4 + 2 + 1 + 2 + 2 + 5 = 21.
    ExpectPrint("2026-03-16 00:00:00 至 2026-03-19 23:59:59", "2026-03 9 21 306.00");
    Press(Qt::Key_Escape);

    Open<TZongHeTongJi_frm>(dm);
    QueryFrom16th();
    Picture();
    // Guests still at a table: 5 in the room and 1 at the table whose checkout was reversed.
    EXPECT_EQ(Text("lblZaiDianRenShu"), Traded() ? "6" : "0");
    EXPECT_EQ(Grid("totals").Total("ssje").Number(), Traded() ? 250 : 0);
    SelectTab("消费分类明细");
    Picture("-dishes");
    // The 56 given away is the cucumber gift of 12, the discounts of 6 and 16 and the free bill of
    // 22; 306 - 56 = 250.
    ExpectPrint("综合统计", "21 6 9 306.00 56.00 250.00");
}

TEST_P(QueryWindows, Sales) {
    Open<Tck_spml_frm>(dm);
    Picture();
    ExpectPrint("商品销售明细", "270.00 126.00");
    SetTime("to_time", "08:00:00");
    Click("查询");
    // The 314 of all orders, less the 22 ordered at 08:00 on the 18th and the room's 20 after
    // that: the end of the range is exclusive.
    EXPECT_EQ(Grid().Total("jine").Number(), Traded() ? 272 : 0);
    Press(Qt::Key_Escape);

    Open<Tcp_xftj_frm>(dm);
    Picture();
    // The returned portion, the gift and the room's fee are not among the 10 sold. The cost still
    // includes the gift: 120 for hot dishes, 18 for three cucumbers and 12 for three beers make
    // 150.
    ExpectPrint("2026-02-18 至 2026-03-19", "合计 10 294.00 150.00");
    ClickItem("tree", "01-热菜");
    SelectTab("按收银端统计");
    // Four chicken at 38 and the fish at 88 make 240, at half that in cost.
    ExpectPrint("按收银端", "合计 5 240.00 120.00");
    ExpectExport("二楼");
    Press(Qt::Key_Escape);

    Open<Tck_jhxs_frm>(dm);
    Picture();
    // Here the room's fee counts as goods: 294 + 20 = 314.
    ExpectPrint("进销明细", "合计 13 314.00");
    ExpectExport("台位费");
    Type("search", "pj");  // the pinyin has no column
    Click("查询");
    EXPECT_THAT(Cells("mingcheng"), ElementsAre("啤酒"));
    Click("打印设计");
    EXPECT_NE(TopName(), "ck_jhxs_frm");
}

TEST_P(QueryWindows, DishEvents) {
    // Expects one row after trading and an empty grid otherwise. The window must be open, on the
    // right tab, before the call; Escape then makes way for the next one.
    const auto expect = [&](const QString& grid, const QString& field, const QString& cell) {
        QueryFrom16th();
        Picture();
        EXPECT_EQ(Cells(field, grid), QStringList(Traded() ? 1 : 0, cell));
        Press(Qt::Key_Escape);
    };
    Open<Tzs_cp_frm>(dm);
    expect("grid", "mingcheng", "小王");
    Open<Ttc_cp_frm>(dm);
    SelectTab("客户退菜汇总");
    expect("totals", "mfxfjine", "38.00");
    Open<Tcs_cp_frm>(dm);
    expect("grid", "csname", "李师傅");
}

TEST_P(QueryWindows, GuestsAndTables) {
    Open<Tck_rs_frm>(dm);
    EXPECT_EQ(Grid().Total("ldrs").Number(), Traded() ? 4 : 0);
    SelectTab("图标");
    Picture();
    Press(Qt::Key_Escape);

    Open<Tck_rsts_frm>(dm);
    EXPECT_EQ(Grid().Total("jdrs").Number(), Traded() ? 21 : 0);
    SelectTab("图标");
    Picture();
    Press(Qt::Key_Escape);

    Open<Ttw_sytj_frm>(dm);
    Picture();
    Find<QDateEdit>("month").setDate({2026, 2, 1});
    Click("查询");
    // February 2026 has 28 days, so the columns must follow the chosen month.
    EXPECT_EQ(Grid().AllColumns().last().title, "28");
    Press(Qt::Key_Escape);

    db.Insert("khydtw", {{"zy_id", room}, {"ydriqi", now.addDays(3)}});
    Open<Ttw_ydtj_frm>(dm);
    Picture();
    // The 30th day counted from 18 March is 16 April, a Thursday.
    EXPECT_EQ(Grid().AllColumns().last().title, "16|四");
    Press(Qt::Key_Escape);

    Open<Tzyzt_frm>(dm);
    Picture();
}

}  // namespace
}  // namespace mensaro
