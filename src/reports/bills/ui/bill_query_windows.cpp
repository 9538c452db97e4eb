/*
 * Builds the windows that list bills above the lines of the current one. The SettledBillQuery
 * constructor sets up the grids, pop-up, dates and search; a subclass then fills the tree,
 * supplies Filter and ends its constructor with RunQuery. After that a change of tree node queries
 * again, and the handler given to OnQuery reads Filter and refills the grid. The window of open
 * bills has no filter and loads once, in its constructor.
 */
#include "reports/bills/ui/bill_query_windows.h"

#include <QSplitter>

#include "checkout/bill/receipt.h"
#include "platform/report/ui/preview_window.h"

namespace mensaro {
namespace {

// They follow the root at the tree's top level.
constexpr std::pair<PaidBy, const char*> kPaymentNodes[] = {{PaidBy::Cash, "现金结账不为零"},
                                                            {PaidBy::Voucher, "代金券结账不为零"},
                                                            {PaidBy::StoredValue, "储值卡结账不为零"},
                                                            {PaidBy::BankCard, "银行卡结账不为零"}};

// Both bill lists show these, so QuerySettledBills and QueryOpenBills must each return the four
// fields.
Columns AmountColumns() {
    return {MoneyColumn("xfjine", "消费金额").Sum(), MoneyColumn("yhjine", "优惠金额").Sum(),
            MoneyColumn("ysjine", "应收金额").Sum(), MoneyColumn("yufjine", "预付金额").Sum()};
}

// The cash column is gscc_xianjin, from which zljine has been taken off, and not the raw xianjin
// that the query returns as well.
Columns SettledColumns() {
    const QString paid = "客户结账方式|";
    return Columns{TextColumn("hy_mingcheng", "会员姓名").Footer("合计"),
                   TextColumn("zy_mingcheng", "台位号"), TextColumn("zbianhao", "账单号").Count(),
                   TextColumn("kdren", "收银员")} +
           AmountColumns() +
           Columns{TimeColumn("jssj", "离店时间"),
                   TextColumn("zt", "单据状态"),
                   TextColumn("bz", "备注"),
                   TextColumn("canduan", "餐段"),
                   CheckColumn("ismiandan", "是否是免单"),
                   MoneyColumn("gscc_xianjin", paid + "现金结账").Sum(),
                   MoneyColumn("DianZiQuan", paid + "电子券"),
                   MoneyColumn("daijinquan", paid + "代金券").Sum(),
                   MoneyColumn("daijinquanmz", paid + "代金券面值").Sum(),
                   MoneyColumn("chuzhika", paid + "储值卡").Sum(),
                   MoneyColumn("yinhangka", paid + "银行卡").Sum(),
                   TextColumn("kahao", paid + "银行卡号"),
                   TimeColumn("jzriqi", paid + "结账日期"),
                   MoneyColumn("fanquan", "本单开具|返券").Sum(),
                   MoneyColumn("fapiao", "本单开具|发票").Sum(),
                   TextColumn("port", "收银端")};
}

Columns OpenColumns() {
    return Columns{TextColumn("hy_mingcheng", "会员姓名").Footer("合计"),
                   TextColumn("zy_mingcheng", "台位号").Count(), TextColumn("zbianhao", "账单号")} +
           AmountColumns() +
           Columns{TimeColumn("jssj", "挂账时间"), TextColumn("bz", "备注"), TextColumn("port", "收银端")};
}

// Puts a grid "lines" under the bills, which follows the current one.
QWidget* AboveItsLines(Tdm& dm, DataGrid* bills, const Columns& price_columns) {
    auto* lines = new DataGrid(
        "lines", Columns{TextColumn("zy_mingcheng", "台位号").Footer("合计："),
                         TextColumn("sp_mingcheng", "商品名称"), TextColumn("sp_danwei", "单位")} +
                     price_columns +
                     Columns{NumberColumn("zhekou", "折扣"), NumberColumn("shuliang", "数量").Sum(),
                             MoneyColumn("jine", "金额").Sum(), TextColumn("qtzt", "说明")});
    // Without a current bill the empty Rows clears the grid, so that the lines of an earlier bill
    // do not stay. `dm` is captured by reference and must outlive the grids.
    Connect(bills, &DataGrid::CurrentChanged, lines, [&dm, bills, lines] {
        const std::optional<Row> bill = bills->Current();
        lines->SetRows(bill ? QueryBillLines(dm, WholeBill::Of(*bill)) : Rows());
    });
    // Adding the grids makes the splitter their parent. It has no parent itself until the caller
    // places it.
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(bills);
    splitter->addWidget(lines);
    splitter->setSizes({600, 400});
    return splitter;
}

}  // namespace

// Filter is pure virtual at this stage, so this constructor registers the query but must not run
// it; that is left to the subclass.
SettledBillQuery::SettledBillQuery(Tdm& dm, const QString& name, const QString& caption,
                                   const Columns& price_columns, std::function<Report(const Row&)> receipt,
                                   QWidget* parent)
    : StatisticsWindow(dm, name, caption, parent), tree_(AddTree()) {
    auto* bills = new DataGrid("grid", SettledColumns());
    AddPage({}, bills, AboveItsLines(dm, bills, price_columns));
    auto* popup = new QMenu(this);
    // `receipt` is captured by value, as the parameter is gone by the time the menu is used.
    AddAction(popup, "打印", [this, bills, receipt] {
        if (const std::optional<Row> bill = bills->Current()) PreviewReport(dm_, receipt(*bill), this);
    });
    bills->SetPopup(popup);
    Add(
        NewLabel("反结账：当单据开错的时候，并且开单的台位目前处于空闲状态，可以把单据恢复到开单的状态。进行"
                 "修改消费，并且重新结账",
                 "hint"));

    tree_->HideIds();
    Connect(tree_, &CategoryTree::CurrentChanged, this, [this] { RunQuery(); });
    AddDateRange(PastMonth(dm));
    AddSearch("检索条件：");
    OnQuery([this, bills] { bills->SetRows(QuerySettledBills(dm_, Filter())); });
}

Tck_xxzd_frm::Tck_xxzd_frm(Tdm& dm, QWidget* parent)
    : SettledBillQuery(
          dm, "ck_xxzd_frm", "结账单", {MoneyColumn("ysdanjia", "单价"), MoneyColumn("danjia", "会员价")},
          [&dm](const Row& bill) { return ReprintReceipt(dm, WholeBill::Of(bill)); }, parent) {
    // The categories go in before the payment nodes: Filter expects the root as top-level item 0
    // and the nodes behind it in the order of kPaymentNodes.
    tree_->SetCategories(CashierChoices(dm), "所有收银员");
    for (const auto& [kind, text] : kPaymentNodes)
        tree_->addTopLevelItem(new QTreeWidgetItem(QStringList{text}));
    AddExport();
    RunQuery();
}

SettledBillFilter Tck_xxzd_frm::Filter() const {
    // A non-zero id means a cashier, whose name and not id goes into the query, because `kdren` is
    // compared with the name.
    if (tree_->CurrentId() != 0) return {.days = Days(), .cashier = tree_->CurrentName()};
    const int node = tree_->indexOfTopLevelItem(tree_->currentItem());
    // Position 1 gives kPaymentNodes[0], Cash, and position 4 gives BankCard. The root at 0, and
    // -1 when no top-level item is current, both mean Anything.
    return {.days = Days(), .paid_by = node > 0 ? kPaymentNodes[node - 1].first : PaidBy::Anything};
}

Tck_sydzd_frm::Tck_sydzd_frm(Tdm& dm, QWidget* parent)
    : SettledBillQuery(
          dm, "ck_sydzd_frm", "按收银端账单查询", {MoneyColumn("danjia", "单价")},
          [&dm](const Row& bill) { return ReprintAsPaid(dm, bill); }, parent) {
    tree_->SetCategories(TillChoices(dm), "所有收银端口");
    AddPrint([this] {
        // Takes the rows as the visible grid shows them, without another query.
        return Report{"按收银端账单查询", {}, {{"frxDBDataset2", VisibleGrid()->ShownRows()}}};
    });
    RunQuery();
}

SettledBillFilter Tck_sydzd_frm::Filter() const {
    // This till has the id -1 and so passes as a choice. Tills are matched by name, since the bill
    // rows carry the name in `port` and no till id.
    if (tree_->CurrentId() == 0) return {.days = Days()};
    return {.days = Days(), .till = tree_->CurrentName()};
}

Tdqzd_frm::Tdqzd_frm(Tdm& dm, QWidget* parent) : Window("dqzd_frm", "当前在店账单", parent) {
    auto* bills = new DataGrid("grid", OpenColumns());
    Add(AboveItsLines(dm, bills, {MoneyColumn("danjia", "单价")}), 1);
    FitFormToWorkArea(*this);
    // The rows are set after AboveItsLines has connected the two grids, so that a change of the
    // current bill during loading reaches the lines.
    bills->SetRows(QueryOpenBills(dm));
}

}  // namespace mensaro
