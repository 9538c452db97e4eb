/*
 * Builds three windows on the queries of takings.h. Each constructor sets up its grids and
 * filters, registers a handler that loads and shows the figures, and finally runs the query, so
 * whatever the handler touches must exist by then. In the overall statistics, MarkRepeats and Once
 * work as a pair: the first flags rows that repeat the value above, the second blanks the flagged
 * cells.
 */
#include "reports/takings/ui/takings_windows.h"

#include "platform/report/ui/preview_window.h"
#include "reports/common/ui/chart_view.h"
#include "reports/sales/ui/sales_windows.h"

namespace mensaro {
namespace {

constexpr char kRepeated[] = "repeated";

Row PeriodVariables(const Tdm& dm, const TimeSpan& span) {
    return {{"制表时间", dm.Now()}, {"起始时间", span.first}, {"终止时间", span.last}};
}

// Marks the rows whose `field` is that of the row above. A column made with Once stays blank in those.
Rows MarkRepeats(Rows rows, const QString& field) {
    // Only neighbours are compared, so equal values must stand together: A, A, B is marked no,
    // yes, no, but A, B, A is not marked at all.
    for (int i = 0; i < rows.size(); ++i)
        rows[i].Set(kRepeated, i > 0 && rows[i][field] == rows[i - 1][field]);
    return rows;
}

Column Once(const Column& column) {
    // The field name is copied into the lambda, which outlives the `column` passed in. A repeated
    // cell becomes an empty value rather than 0, which would read as a real figure.
    return column.Computed(
        [field = column.field](const Row& row) { return row.Flag(kRepeated) ? Value() : row[field]; });
}

Columns BusinessColumns() {
    return {TextColumn("riqi", "日期").Footer("合计："),
            NumberColumn("danshu", "单数").Sum(),
            NumberColumn("renshu", "人数").Sum(),
            MoneyColumn("xfje", "消费金额").Sum(),
            MoneyColumn("zhequje", "折去金额").Sum(),
            MoneyColumn("yingshouje", "应收金额").Sum(),
            MoneyColumn("molingje", "抹零金额").Sum(),
            MoneyColumn("ssje", "实收金额").Sum(),
            MoneyColumn("xianjin", "支付方式|现金").Sum(),
            MoneyColumn("miandan", "支付方式|免单").Sum(),
            MoneyColumn("canquan", "支付方式|餐券").Sum(),
            MoneyColumn("yinhangka", "支付方式|银行卡").Sum(),
            MoneyColumn("huiyuanka", "支付方式|会员卡").Sum()};
}

Columns CategoryColumns() {
    // The first four columns hold totals of all bills, the same in every row. Once shows them in
    // the first row alone, so that `ssje` is not summed again for each category.
    return {Once(NumberColumn("zds", "账单数")).Footer("实收合计："),
            Once(MoneyColumn("xfje", "消费金额")),
            Once(MoneyColumn("yhje", "优惠金额")),
            Once(MoneyColumn("ssje", "实收金额")).Sum(),
            TextColumn("spfl_mingcheng", "消费分类|商品分类"),
            MoneyColumn("Fzjine", "消费分类|应收金额")};
}

Columns DishColumns() {
    return {Once(TextColumn("spfl_mingcheng", "商品分类")).Footer("合计"),
            TextColumn("sp_mingcheng", "商品名称"),
            MoneyColumn("Fdanjia", "单价"),
            NumberColumn("Fshuliang", "销售数量").Sum(),
            MoneyColumn("Fzjine", "消费总额").Sum(),
            MoneyColumn("Fzhjine", "折后金额").Sum(),
            MoneyColumn("yhjine", "优惠金额").Sum()};
}

}  // namespace

Tck_yysr_frm::Tck_yysr_frm(Tdm& dm, QWidget* parent)
    : StatisticsWindow(dm, "ck_yysr_frm", "营业销售收入", parent) {
    // The pages with tables must come before those with charts, since VisibleTable turns the page
    // number into a place in `tables_`.
    AddTables("餐段", "所有收银端", "合计：");
    AddTables("日期", "所有收银端口", {});
    auto* pie = new ChartView("pie", "餐段图表");
    auto* bars = new ChartView("bars", "日期图表");
    AddPage("餐段图表", nullptr, pie);
    AddPage("日期图表", nullptr, bars);

    AddHeading("营业应收金额");
    AddDateRange(PastMonth(dm));
    OnQuery(
        [this, pie, bars] {
            const Revenue revenue = Revenue::Load(dm_, Days());
            // In the order in which AddTables filled `tables_`: by period, by period and till, by
            // day, by day and till.
            const QList<Rows> rows = {revenue.by_period, revenue.by_period_and_till, revenue.by_day,
                                      revenue.by_day_and_till};
            for (int i = 0; i < rows.size(); ++i) tables_[i]->SetRows(rows[i]);
            pie->ShowPie(revenue.by_period, "canduan", "zsr");
            bars->ShowBars(revenue.by_day, "canduan", "zsr");
        },
        "确定");
    Bar().AddButton("毛利图表", "chart", [this] { Tck_spmltb_frm(dm_, this).ShowModal(); });
    Bar().AddButton("导出", "export", [this] { ExportGrid(*tables_[VisibleTable("图表不能导出")]); });
    AddPrint([this] {
        // One template for each place in `tables_`, in the same order. On a chart's page
        // VisibleTable throws before anything is looked up.
        const QStringList templates = {"营业应收金额", "营业应收金额2", "营业应收金额3", "营业应收金额4"};
        const int table = VisibleTable("图表不能打印");
        return Report{templates[table], {}, {{kMainDataset, tables_[table]->ShownRows()}}};
    });
    RunQuery();
}

void Tck_yysr_frm::AddTables(const QString& key_title, const QString& all_tills_title,
                             const QString& footer) {
    const Column key = TextColumn("canduan", key_title);
    const Columns figures = {MoneyColumn("zsr", "客户消费总额").Sum(), MoneyColumn("ysr", "已收入金额").Sum(),
                             MoneyColumn("wsr", "挂账金额").Sum(), MoneyColumn("yh", "优惠金额").Sum(),
                             MoneyColumn("md", "免单金额").Sum()};
    auto* all_tills = new DataGrid(key_title, Columns{key.Footer(footer)} + figures);
    auto* per_till = new DataGrid(key_title + "收银端",
                                  Columns{TextColumn("port", "收银端"), key.Footer("合计：")} + figures);
    // The grid over all tills goes first, matching the order of the tabs below; the query and
    // VisibleTable both rely on it.
    tables_ << all_tills << per_till;

    auto* tabs = new QTabWidget;
    tabs->addTab(all_tills, all_tills_title);
    tabs->addTab(per_till, "按收银端口统计");
    AddPage(key_title, nullptr, tabs);
}

int Tck_yysr_frm::VisibleTable(const QString& refusal) const {
    // Charts are recognised by this cast failing, as only the pages made by AddTables hold a tab
    // widget.
    const auto* tabs = qobject_cast<QTabWidget*>(Pages().currentWidget());
    if (!tabs) throw Refusal(refusal);
    // The second page with its second tab gives 1 * 2 + 1 = 3, the last of the four tables.
    return Pages().currentIndex() * tabs->count() + tabs->currentIndex();
}

TYingYeTongJi_frm::TYingYeTongJi_frm(Tdm& dm, QWidget* parent)
    : StatisticsWindow(dm, "YingYeTongJi_frm", "营业统计表", parent) {
    DataGrid* grid = AddGrid(BusinessColumns());
    // The order of the choices must match StatisticsPeriod, where Month is 0 and Day is 1, because
    // the index is cast to it and back.
    auto* period =
        Bar().AddField("统计周期类型", new RadioGroup("rdgrpTongJiLeiXing", {"按月统计", "按日统计"}));
    period->SetIndex(static_cast<int>(StatisticsPeriod::Day));
    auto* voucher = Bar().AddField(
        "代金券类型", new ChoiceBox("cbbDaiJinQuan_Type", QStringList{"全部"} + VoucherKindsOnOffer(dm)));
    Bar().AddStretch();
    BreakBar();
    AddDateRange(TodayAndTomorrow());
    OnQuery(
        [this, grid, period, voucher] {
            // Entry 0 is 全部 and stands for no filter at all, which is not the same as filtering by
            // an empty kind.
            const auto kind =
                voucher->currentIndex() > 0 ? std::optional(voucher->currentText()) : std::nullopt;
            grid->SetRows(
                QueryBusinessStatistics(dm_, Days(), static_cast<StatisticsPeriod>(period->Index()), kind));
        },
        "查找");
    Bar().AddButton("打印", "print", [this, grid] {
        PreviewReport(
            dm_,
            {"营业统计表", PeriodVariables(dm_, TimeSpan::Of(Days())), {{"frxdsTotal", grid->ShownRows()}}},
            this);
    });
    RunQuery();
}

TZongHeTongJi_frm::TZongHeTongJi_frm(Tdm& dm, QWidget* parent)
    : StatisticsWindow(dm, "ZongHeTongJi_frm", "综合统计", parent) {
    auto* totals = new DataGrid("totals", CategoryColumns());
    auto* details = new DataGrid("details", DishColumns());
    for (DataGrid* grid : {totals, details}) grid->SetSortable(false);  // the blanks refer to the row above
    QLabel* arrived = Named("lblJinDianRenShu", NewLabel({}, "figure"));
    QLabel* present = Named("lblZaiDianRenShu", NewLabel({}, "figure"));
    QWidget* guests =
        Stacked({NewLabel("进店人数："), arrived, NewLabel("在店人数："), present, {nullptr, 1}});
    guests->layout()->setContentsMargins(8, 12, 24, 0);
    AddPage("消费分类统计", totals, SideBySide({{totals, 1}, guests}));
    AddPage("消费分类明细", details);

    AddTimeSpan(TodayAndTomorrow());
    OnQuery(
        [=, this] {
            statistics_ = OverallStatistics::Load(dm_, Span());
            // Kept with the figures, so that Print names the span they were queried for even if
            // the fields have changed since.
            queried_ = Span();
            arrived->setNum(statistics_.arrived);
            present->setNum(statistics_.present);
            // All category rows carry the same `zds`, so every row after the first is marked.
            // MarkRepeats works on a copy, which leaves the rows in `statistics_` without the flag
            // and complete for printing.
            totals->SetRows(MarkRepeats(statistics_.qrytotal, "zds"));
            details->SetRows(MarkRepeats(statistics_.qrydetail, "spfl_mingcheng"));
        },
        "查找");
    Bar().AddButton("打印", "print", [this] { Print(); });
    RunQuery();
}

// Prints from the last query's results instead of the grids, so the totals that are blank on
// screen are present in each row given to the report.
void TZongHeTongJi_frm::Print() {
    const Row variables = PeriodVariables(dm_, queried_)
                              .With({{"进店人数", statistics_.arrived}, {"在店人数", statistics_.present}});
    PreviewReport(dm_,
                  {"综合统计",
                   variables,
                   {{"frxdsTotal", statistics_.qrytotal}, {"frxdsDetail", statistics_.qrydetail}}},
                  this);
}

}  // namespace mensaro
