/*
 * Shows the documents of a trade, in both directions, on up to three pages: a summary, the
 * documents with the lines of the current one, and all lines. Search() copies the filter widgets
 * into filter_, and Load() fills the grids from it. Deleting calls Load() again, and printed lists
 * take their period from filter_, so both keep to the last search even if the filter fields have
 * been edited since. The derived windows at the end differ only in their trade and Look.
 */
#include "stock/documents/ui/document_list.h"

#include <QActionGroup>

#include "core/ui/choices.h"
#include "platform/report/ui/preview_window.h"
#include "stock/documents/periods.h"
#include "stock/documents/ui/line_dialog.h"
#include "stock/documents/ui/partner_list.h"

namespace mensaro {
namespace {

// The field is ghsmc for customers too; only the title follows the kind.
Column PartnerColumn(const DocumentKind& kind) {
    return TextColumn("ghsmc", PartnerNoun(kind.partner) + "名称");
}

Columns DocumentColumns(const DocumentKind& kind, const Columns& amounts) {
    return Columns{TextColumn("zbianhao", "自编号"), PartnerColumn(kind), TextColumn("ygmc", "经办人"),
                   NumberColumn("zshuliang", "总数量").Sum()} +
           amounts;
}

Columns LineColumns(const DocumentKind& kind) {
    Columns columns = {PartnerColumn(kind),
                       TextColumn("mingcheng", "商品名称"),
                       TextColumn("danwei", "单位"),
                       MoneyColumn("danjia", "单价"),
                       NumberColumn("shuliang", "数量").Sum(),
                       MoneyColumn("jine", "金额").Sum(),
                       TextColumn("ygmc", "经办人"),
                       TextColumn("leixing", "类型")};
    // The date leads for suppliers and comes last for customers.
    columns.insert(kind.IsSuppliers() ? 0 : columns.size(), DateColumn("riqi", "日期"));
    return columns;
}

// The first_ columns are not in the query's rows; WithGroupHeads() adds them.
Columns SummaryColumns() {
    return {TextColumn("first_ghsmc", "供货商名称"), TextColumn("first_leixing", "类型"),
            TextColumn("mingcheng", "商品名称"),     TextColumn("danwei", "单位"),
            NumberColumn("shuliang", "数量").Sum(),  MoneyColumn("jine", "金额").Sum()};
}

// Supplier and type are shown only on the first row of their group.
Rows WithGroupHeads(Rows rows) {
    // Compares neighbours only, so the rows must arrive ordered by supplier and then type. For
    // A/进货, A/进货, A/退货, B/退货 the heads are A/进货, blank/blank, blank/退货, B/退货: a new supplier shows
    // its type again even if the row above has the same one.
    Row above;
    for (Row& row : rows) {
        const bool same_supplier = !above.IsEmpty() && above["ghsmc"] == row["ghsmc"];
        const bool same_type = same_supplier && above["leixing"] == row["leixing"];
        // From here on `above` is this row itself, and the heads below are read from it. Moved
        // after Set(), they would show the previous row's values.
        above = row;
        row.Set("first_ghsmc", same_supplier ? Value() : above["ghsmc"])
            .Set("first_leixing", same_type ? Value() : above["leixing"]);
    }
    return rows;
}

}  // namespace

// The base class is initialised before look_, so it reads name and caption before `look` is moved
// from; the body must use look_. RunQuery() comes last because it needs the filters and the grids.
// `trade` is held by reference and must outlive the window.
StockDocumentList::StockDocumentList(Tdm& dm, const Trade& trade, Look look, QWidget* parent)
    : QueryWindow(dm, look.name, look.caption, parent), dm_(dm), trade_(trade), look_(std::move(look)) {
    AddFilters();
    OnQuery([this] { Search(); }, "查找");
    AddPrintMenu();
    AddExport();
    AddPages();
    RunQuery();
}

void StockDocumentList::AddFilters() {
    const DocumentKind& kind = trade_.forth;
    // The same span as the menu entry that AddPeriodMenu() checks at the start.
    AddDateRange({DayRange::Month(dm_.Today()).from, dm_.Today()});
    AddPeriodMenu();
    partner_ = AddPartnerFilter(dm_, kind.partner, Bar());
    employee_ = Bar().AddField("经办人：", FillEmployeeCombo(dm_, new ChoiceBox("yg_id")));
    BreakBar();
    if (kind.ware.in_lots)
        warehouse_ = Bar().AddField(kind.inbound ? "入库仓库：" : "仓库：",
                                    NewWarehouseFilter(dm_, "ck_id", "全部仓库"));
    // The order is tied to the list of types in Search(), which is indexed by the position chosen
    // here.
    type_ =
        Bar().AddField("类型：", new ChoiceBox("leixing", {"全部", kind.inbound ? "进货" : "销售", "退货"}));
    search_ = Bar().AddField(look_.search_label, NewEdit("search"));
    OnEnter(search_, [this] { RunQuery(); });
}

void StockDocumentList::AddPeriodMenu() {
    QMenu* menu = Bar().AddMenu("时间段", "calendar");
    auto* group = new QActionGroup(menu);
    // The index is taken before the group receives the action, so the first entry gets 0. A click
    // works the ranges out afresh by that index, so that a window left open past midnight uses the
    // new day.
    for (const ListPeriod& period : ListPeriods(dm_.Today())) {
        QAction* item =
            group->addAction(AddAction(menu, period.name, [this, index = group->actions().size()] {
                Dates().SetDays(ListPeriods(dm_.Today())[index].days);
                RunQuery();
            }));
        item->setCheckable(true);
        item->setChecked(period.name == kThisMonthPeriod);
    }
}

void StockDocumentList::AddPrintMenu() {
    QMenu* menu = Bar().AddMenu("打印", "print");
    // The grids do not exist until AddPages() has run, so a pointer to member is passed and looked
    // up at the click. An empty grid prints nothing.
    const auto add_list = [&](const QString& text, const QString& report,
                              DataGrid* StockDocumentList::*grid) {
        AddAction(menu, text, [this, report, grid] {
            if (!(this->*grid)->IsEmpty()) PreviewReport(dm_, ListReport(report), this);
        });
    };
    if (!look_.summary_report.isEmpty())
        add_list("打印汇总信息", look_.summary_report, &StockDocumentList::summary_);
    // A list row may be of either direction, so KindOf() picks the kind that belongs to it.
    if (trade_.forth.ware.in_lots) {
        AddAction(menu, "打印单据信息", [this] {
            const std::optional<Row> document = documents_->Current();
            if (document)
                PreviewReport(dm_, StockDocumentReport(dm_, trade_.KindOf(*document), document->Id()), this);
        });
    }
    add_list("打印单据列表", look_.documents_report, &StockDocumentList::documents_);
    add_list("打印明细列表", look_.lines_report, &StockDocumentList::documents_);
}

void StockDocumentList::AddPages() {
    const DocumentKind& kind = trade_.forth;
    if (!look_.summary_report.isEmpty()) {
        summary_ = AddPage("汇总", new DataGrid("summary", SummaryColumns()));
        // Sorting would part the rows with blank heads from the row that names their group.
        summary_->SetSortable(false);
    }
    Columns current_columns = DocumentLineColumns();
    if (kind.ware.in_lots) current_columns << TextColumn("ckmc", "仓库");
    documents_ = new DataGrid("documents", DocumentColumns(kind, look_.amounts));
    current_lines_ = new DataGrid("current_lines", current_columns);
    AddPage("单据列表", documents_, Stacked({{documents_, 3}, {current_lines_, 2}}));
    lines_ = AddPage("明细列表", new DataGrid("lines", LineColumns(kind)));
    // Customer trades open on the page of all lines.
    if (!kind.IsSuppliers()) Pages().setCurrentWidget(lines_);

    // Without a current document the lower grid is emptied, so it does not go on showing the lines
    // of another one.
    Connect(documents_, &DataGrid::CurrentChanged, this, [this] {
        const std::optional<Row> document = documents_->Current();
        current_lines_->SetRows(document ? LinesOfStockDocument(dm_, trade_.KindOf(*document), document->Id())
                                         : Rows());
    });
    auto* menu = new QMenu(this);
    AddAction(menu, "删除", [this] { DeleteCurrent(); });
    documents_->SetPopup(menu);
}

void StockDocumentList::Search() {
    // Position 0 is an empty label for both directions, 1 the forth kind and 2 the back kind, as
    // in the choice box.
    const QStringList types = {{}, trade_.forth.label, trade_.back.label};
    // warehouse_ is null for wares not kept in lots, and 0 is passed in its place.
    filter_ = {Days(),
               partner_->Id(),
               employee_->CurrentId(),
               types[type_->currentIndex()],
               warehouse_ ? warehouse_->CurrentId() : 0,
               search_->text()};
    Load();
}

void StockDocumentList::Load() {
    // The summary is the one page that may be missing, in which case its query is not run either.
    if (summary_) summary_->SetRows(WithGroupHeads(SummariseStockDocuments(dm_, trade_, filter_)));
    documents_->SetRows(ListStockDocuments(dm_, trade_, filter_));
    lines_->SetRows(ListStockDocumentLines(dm_, trade_, filter_));
}

void StockDocumentList::DeleteCurrent() {
    // Asked before anything else happens; windows that set no delete_right pass Right::None.
    dm_.Require(look_.delete_right);
    const std::optional<Row> document = documents_->Current();
    if (!document) return;
    FailingAs("删除失败", [&] { DeleteStockDocument(dm_, trade_.KindOf(*document), document->Id()); });
    Load();
}

// Serves all the list printouts: `name` picks the report, and each is handed the same datasets.
// They hold the rows that the grids show, not a new query.
Report StockDocumentList::ListReport(const QString& name) const {
    const Rows documents = documents_->ShownRows();
    // The end goes back one second, so that an end at midnight after the last day is printed as
    // 23:59:59 of that day. The documents are supplied under two dataset names.
    Report report{name,
                  {{"制表时间", dm_.Now()},
                   {look_.from_variable, filter_.days.Begin()},
                   {look_.to_variable, filter_.days.End().addSecs(-1)}},
                  {{kMainDataset, documents},
                   {"frxDBDataset2", current_lines_->ShownRows()},
                   {"frxDBDataset3", documents},
                   {"frxDBDataset4", lines_->ShownRows()}}};
    // Supplied only where there is a summary page.
    if (summary_) report.datasets["HuiZong"] = summary_->ShownRows();
    return report;
}

// Naming a summary_report is what gives this window its summary page and the menu entry that
// prints it.
Tjh_ck_frm::Tjh_ck_frm(Tdm& dm, QWidget* parent)
    : StockDocumentList(
          dm, GoodsPurchases(),
          {.name = "jh_ck_frm",
           .caption = "进货查看",
           .search_label = "商品名称/简拼：",
           .amounts = {MoneyColumn("zjine", "总金额").Sum(), TextColumn("leixing", "类型"),
                       MoneyColumn("yfjine", "应付金额").Hidden(), MoneyColumn("sfjine", "实付金额").Hidden(),
                       MoneyColumn("qkjine", "欠款金额").Hidden()},
           .delete_right = Right::DeletePurchase,
           .documents_report = "进货列表",
           .lines_report = "进货明细列表",
           .summary_report = "进货汇总"},
          parent) {}

// Without a summary_report there is neither a summary page nor its menu entry. The field yfjine is
// titled 应收金额 here and 应付金额 in Tjh_ck_frm.
Tkhxs_ck_frm::Tkhxs_ck_frm(Tdm& dm, QWidget* parent)
    : StockDocumentList(
          dm, CustomerSales(),
          {.name = "khxs_ck_frm",
           .caption = "客户销售查看",
           .search_label = "商品名称/简拼：",
           .amounts = {MoneyColumn("zjine", "总金额").Sum(), MoneyColumn("yfjine", "应收金额").Sum(),
                       MoneyColumn("sfjine", "实收金额").Sum(), MoneyColumn("qkjine", "欠款金额").Sum(),
                       TextColumn("leixing", "类型")},
           .documents_report = "销售列表",
           .lines_report = "销售明细列表"},
          parent) {}

// The reports of this window ask for the period under other variable names, so the defaults in
// Look are replaced.
Tycljh_ck_frm::Tycljh_ck_frm(Tdm& dm, QWidget* parent)
    : StockDocumentList(
          dm, MaterialPurchases(),
          {.name = "ycljh_ck_frm",
           .caption = "原材料进货查看",
           .search_label = "检索条件：",
           .amounts = {MoneyColumn("jine", "总金额").Sum(), TextColumn("leixing", "类型"),
                       MoneyColumn("ysjine", "应收金额").Sum(), MoneyColumn("curyhjine", "优惠金额").Sum(),
                       MoneyColumn("curqkjine", "欠款金额").Sum()},
           .delete_right = Right::DeletePurchase,
           .documents_report = "原材料进货列表",
           .lines_report = "原材料明细列表",
           .from_variable = "qishi",
           .to_variable = "zhongzhi"},
          parent) {}

}  // namespace mensaro
