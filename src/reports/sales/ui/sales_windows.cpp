/*
 * Builds the windows for sales lines, margins, dish sales, goods flow, and given, returned or
 * cook-specific dishes. Each constructor, or Build for the marked lines, sets up grids or charts
 * and the query fields, registers a callback with OnQuery and ends with RunQuery for the first
 * fill. The callback reads the fields at that moment, calls a query from sales.h and passes the
 * rows on. Where two views show the same data, one query feeds both.
 */
#include "reports/sales/ui/sales_windows.h"

#include "core/lookups.h"
#include "reports/common/ui/chart_view.h"
#include "reports/sales/sales.h"

namespace mensaro {
namespace {

// In the order of MarginKind.
RadioGroup* NewKindChoice() {
    return new RadioGroup("kind", {"全部", "商品", "台位", "优惠"});
}

// The cast relies on the buttons standing in the order of the enum: index 0 is All, index 3
// Discounts. A new kind must be added at the same place in both.
MarginKind KindOf(const RadioGroup* choice) {
    return static_cast<MarginKind>(choice->Index());
}

// The amount column comes from the caller because the two grids differ in it: the grid per till
// sums it, the other does not.
Columns DishSalesColumns(const Column& amount) {
    return {TextColumn("spfl_mingcheng", "商品分类"),
            TextColumn("mingcheng", "商品名称"),
            TextColumn("pinyin", "拼音"),
            TextColumn("danwei", "商品单位"),
            TextColumn("zbianhao", "商品编号"),
            NumberColumn("xscshuliang", "销售数量").Sum(),
            amount,
            MoneyColumn("spml", "商品毛利").Sum()};
}

// These fields come straight from the rows of xsc; callers append the columns special to their
// window.
Columns EventColumns() {
    return {TextColumn("zy_mingcheng", "消费台位"),
            TextColumn("sp_mingcheng", "商品名称"),
            TextColumn("sp_danwei", "商品单位"),
            MoneyColumn("danjia", "单价"),
            NumberColumn("zhekou", "折扣"),
            NumberColumn("shuliang", "数量"),
            MoneyColumn("jine", "金额"),
            TextColumn("qtbz", "备注")};
}

}  // namespace

Tck_spml_frm::Tck_spml_frm(Tdm& dm, QWidget* parent)
    : StatisticsWindow(dm, "ck_spml_frm", "商品销售明细", parent) {
    DataGrid* grid =
        AddGrid({TimeColumn("xfriqi", "消费日期").Footer("合计："), TextColumn("ckmc", "出货仓库"),
                 TextColumn("zy_mingcheng", "台位编号"), TextColumn("spflmc", "商品分类"),
                 TextColumn("sp_mingcheng", "商品名称"), TextColumn("sp_danwei", "商品单位"),
                 MoneyColumn("danjia", "商品单价"), NumberColumn("shuliang", "商品数量").Sum(),
                 NumberColumn("zhekou", "商品折扣"), MoneyColumn("jine", "商品金额").Sum(),
                 MoneyColumn("spml", "商品毛利").Sum(), TextColumn("port", "收银端")});
    AddTimeSpan(PastMonth(dm));
    RadioGroup* kind = Bar().AddField("检索分类", NewKindChoice());
    Bar().AddStretch();
    BreakBar();
    AddSearch("检索条件：");
    OnQuery([this, grid, kind] { grid->SetRows(QueryMarginLines(dm_, Span(), KindOf(kind))); });
    // The temporary window lives until the end of the statement, so ShowModal must not return
    // before the user is done with it. It starts with its own dates and kind, not with those
    // chosen here.
    Bar().AddButton("毛利图表", "chart", [this] { Tck_spmltb_frm(dm_, this).ShowModal(); });
    AddPrint([grid] { return Report{"商品销售明细", {}, {{kMainDataset, grid->ShownRows()}}}; });
    RunQuery();
}

Tck_spmltb_frm::Tck_spmltb_frm(Tdm& dm, QWidget* parent)
    : StatisticsWindow(dm, "ck_spmltb_frm", "商品毛利图表", parent) {
    auto* line = new ChartView("line", "毛利统计图");
    auto* bars = new ChartView("bars", "毛利统计图");
    AddPage("曲线图", nullptr, line);
    AddPage("柱状图", nullptr, bars);
    AddDateRange(PastMonth(dm));
    RadioGroup* kind = Bar().AddField({}, NewKindChoice());
    OnQuery([=, this] {
        // One result feeds both charts, so line and bars agree.
        const Rows days = QueryMarginByDay(dm_, Days(), KindOf(kind));
        line->ShowLines(days, "rq", {{"spml", "商品毛利", colors::kAlert}});
        bars->ShowBars(days, "rq", "spml");
    });
    RunQuery();
}

Tcp_xftj_frm::Tcp_xftj_frm(Tdm& dm, QWidget* parent)
    : StatisticsWindow(dm, "cp_xftj_frm", "产品消费统计", parent) {
    const Column amount = MoneyColumn("xscjine", "销售金额");
    DataGrid* all_tills = AddPage("所有销售信息", new DataGrid("grid", DishSalesColumns(amount)));
    DataGrid* per_till = AddPage(
        "按收银端统计",
        new DataGrid("per_till", Columns{TextColumn("port", "收银端")} + DishSalesColumns(amount.Sum())));
    CategoryTree* tree = AddTree();
    // The tree is filled before its signal is connected, so filling it cannot start a query while
    // the date range and the callback are still missing. Afterwards a change of category queries
    // at once.
    tree->SetCategories(DishCategories(dm));
    Connect(tree, &CategoryTree::CurrentChanged, this, [this] { RunQuery(); });

    AddDateRange({dm.Today().addMonths(-1), dm.Today().addDays(1)});
    AddSearch("检索条件：");
    OnQuery([=, this] {
        // Id 0 means that no category restricts the list. It is passed as an empty list, for which
        // Load adds no condition on the category.
        const DishSales sales =
            DishSales::Load(dm_, Days(), tree->CurrentId() == 0 ? QList<int>() : tree->CategoryIdList());
        all_tills->SetRows(sales.by_dish);
        per_till->SetRows(sales.by_dish_and_till);
    });
    AddExport();
    // The grid visible at the time of printing decides which of the two reports is used.
    AddPrint([this, per_till] {
        return PageReport(VisibleGrid() == per_till ? "产品消费统计2" : "产品消费统计", Days());
    });
    RunQuery();
}

Tck_jhxs_frm::Tck_jhxs_frm(Tdm& dm, QWidget* parent)
    : StatisticsWindow(dm, "ck_jhxs_frm", "商品流量查看", parent) {
    // The dates limit the sales and purchase columns, but not the stock in `kcsl`, which stays the
    // same whatever range is chosen.
    DataGrid* grid = AddGrid({TextColumn("zbianhao", "商品自编号").Footer("合计："),
                              TextColumn("mingcheng", "商品名称"), TextColumn("spfl_mingcheng", "商品分类"),
                              TextColumn("danwei", "商品单位"), CheckColumn("sfdb", "是否打包"),
                              CheckColumn("sfjkc", "是否计库存"), NumberColumn("xssl", "销售数量").Sum(),
                              MoneyColumn("xsje", "销售金额").Sum(), NumberColumn("jhsl", "进货数量").Sum(),
                              MoneyColumn("jhje", "进货金额").Sum(), NumberColumn("kcsl", "当前库存").Sum()});
    AddHeading("进销明细");
    AddDateRange(PastMonth(dm));
    AddSearch("检索条件：");
    OnQuery([this, grid] { grid->SetRows(QueryGoodsFlow(dm_, Days())); });
    AddExport();
    AddPrint([grid] { return Report{"进销明细", {}, {{kMainDataset, grid->ShownRows()}}}; });
    RunQuery();
}

// Derived constructors call this once, with the mark that selects their lines and the texts for
// their pages and columns. The lambda copies `mark`, which it needs for later queries, after the
// caller's argument is gone; `wording` is used only while building.
void MarkedLinesWindow::Build(const QString& mark, const Wording& wording, const Columns& more_columns) {
    DataGrid* details = AddPage(wording.details_page, new DataGrid("grid", EventColumns() + more_columns));
    DataGrid* totals =
        AddPage(wording.totals_page,
                new DataGrid("totals", {TextColumn("spmc", "商品名称"), TextColumn("sp_danwei", "商品单位"),
                                        NumberColumn("mfshuliang", wording.quantity),
                                        MoneyColumn("mfxfjine", wording.value)}));
    AddDateRange(TodayAndTomorrow());
    AddSearch(wording.search);
    OnQuery(
        [=, this] {
            details->SetRows(QueryMarkedLines(dm_, Days(), mark));
            // The totals are computed from the rows just put into the details grid, so this must
            // follow the line above. It saves a second query and keeps both pages in step.
            totals->SetRows(SummarizeMarkedLines(details->AllRows()));
        },
        "查找");
    RunQuery();
}

Tzs_cp_frm::Tzs_cp_frm(Tdm& dm, QWidget* parent)
    : MarkedLinesWindow(dm, "zs_cp_frm", "免费赠送菜品查看", parent) {
    // The texts follow the order of Wording: search label, details page, totals page, quantity,
    // value. Here `mingcheng` is the employee joined by EventLines, not the dish, which is
    // `sp_mingcheng`.
    Build(line_mark::kGiven, {"查询条件：", "免费赠送明细", "免费赠送汇总", "赠送数量", "合计赠送金额"},
          {TextColumn("mingcheng", "增菜员工"), TimeColumn("xfriqi", "消费时间")});
}

Ttc_cp_frm::Ttc_cp_frm(Tdm& dm, QWidget* parent)
    : MarkedLinesWindow(dm, "tc_cp_frm", "客户退菜记录", parent) {
    Build(line_mark::kReturned, {"检索条件：", "客户退菜明细", "客户退菜汇总", "退菜数量", "合计退菜金额"},
          {});
}

Tcs_cp_frm::Tcs_cp_frm(Tdm& dm, QWidget* parent)
    : StatisticsWindow(dm, "cs_cp_frm", "厨师点名制作统计", parent) {
    // The appended columns add the time and the cook to the fields shared with the marked lines.
    DataGrid* grid =
        AddGrid(EventColumns() + Columns{TimeColumn("xfriqi", "消费时间"), TextColumn("csname", "厨师名称")});
    AddDateRange(TodayAndTomorrow());
    AddSearch("查询条件：");
    OnQuery([this, grid] { grid->SetRows(QueryNamedCookLines(dm_, Days())); }, "查找");
    RunQuery();
}

}  // namespace mensaro
