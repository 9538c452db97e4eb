/*
 * Shows closed bills in an upper grid and the current bill's lines in a lower one, with commands
 * that settle, reverse, reprint or delete. The base window builds the grids and wraps every
 * command, so that it reads the current bill at the moment of the click. The two derived windows
 * add their buttons and load their own rows at the end of their constructors, once the signals are
 * connected. Reloading drops the quick filter, so a search has to follow a load.
 */
#include "checkout/closed/ui/closed_bill_lists.h"

#include "checkout/bill/receipt.h"
#include "checkout/bill/ui/checkout_window.h"
#include "checkout/closed/closed_bills.h"
#include "checkout/closed/reversal.h"
#include "checkout/closed/takeaway_deletion.h"
#include "core/setting_rows.h"
#include "core/ui/password_prompt.h"
#include "platform/report/ui/preview_window.h"

namespace mensaro {
namespace {

constexpr QSize kSize(1010, 700);
constexpr int kTreeWidth = 130;
constexpr int kSearchWidth = 180;
constexpr char kReversalHint[] =
    "反结账：当单据开错的时候，并且开单的台位目前处于空闲状态，可以把单据恢复到开单的状态。"
    "进行修改消费，并且重新结账";

// `more` goes between the remarks and the till column. The closing time has a different title in
// each window, though both read `jssj`.
Columns BillColumns(const QString& closing_title, const Columns& more = {}) {
    return Columns{TextColumn("hy_mingcheng", "会员姓名").Footer("合计"),
                   TextColumn("zy_mingcheng", "台位号").Count(),
                   TextColumn("zbianhao", "账单号"),
                   MoneyColumn("xfjine", "消费金额").Sum(),
                   MoneyColumn("yhjine", "优惠金额").Sum(),
                   MoneyColumn("ysjine", "应收金额").Sum(),
                   MoneyColumn("yufjine", "预付金额").Sum(),
                   TimeColumn("jssj", closing_title),
                   TextColumn("bz", "备注")} +
           more + Columns{TextColumn("port", "收银端")};
}

Columns LineColumns(const Columns& prices) {
    return Columns{TextColumn("zy_mingcheng", "台位号"), TextColumn("sp_mingcheng", "商品名称"),
                   TextColumn("sp_danwei", "单位")} +
           prices +
           Columns{NumberColumn("zhekou", "折扣"), NumberColumn("shuliang", "数量").Sum(),
                   MoneyColumn("jine", "金额").Sum(), TextColumn("qtzt", "说明")};
}

QTreeWidget* NewMemberTree() {
    auto* tree = Named("tvHY", new QTreeWidget);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setFixedWidth(kTreeWidth);
    return tree;
}

}  // namespace

// The initialisers run in the order of the members in the class, and `bar_` must come first
// because the date and search fields are added to it.
ClosedBillsWindow::ClosedBillsWindow(Tdm& dm, BillListUse use, const Layout& layout, QWidget* parent)
    : Window(layout.name, layout.caption, parent),
      dm_(dm),
      bar_(Add(new CommandBar)),
      dates_(bar_->AddField({}, new DateRangeEdit(DayRange::Day(dm.Today())))),
      search_(bar_->AddField(layout.search_label, NewEdit("edtsearch"))),
      bills_(new DataGrid("grid", layout.bills)),
      lines_(new DataGrid("lines", layout.lines)) {
    // Only hidden: the derived windows still add buttons to the bar, and `dates_`, which starts at
    // today, still supplies the range for their first load.
    if (use == BillListUse::ViewOnly) bar_->hide();
    Add(NewLabel(layout.note, "hint"));
    QWidget* grids = Stacked({{bills_, 5}, {lines_, 4}});
    Add(layout.side ? SideBySide({layout.side, {grids, 1}}) : grids, 1);
    Add(NewLabel(kReversalHint, "hint"));
    resize(kSize);

    Connect(bills_, &DataGrid::CurrentChanged, this, [this] { LoadBillLines(); });
    // Enter filters the rows already loaded and does not query the database. The text is cleared
    // after the filter has taken it.
    OnEnter(search_, [this] {
        Search();
        search_->clear();
    });
    bills_->View()->setFocus();
}

void ClosedBillsWindow::Search() {
    bills_->QuickFilter(search_->text());
}

void ClosedBillsWindow::LoadBillLines() {
    const std::optional<Row> bill = bills_->Current();
    // Without a current bill the lower grid is emptied, so it never shows the lines of a bill that
    // is gone.
    lines_->SetRows(bill ? CheckoutLineRows(LoadCheckoutLines(dm_, WholeBill::Of(*bill))) : Rows());
}

Action ClosedBillsWindow::OnCurrentBill(Right right, std::function<void(WholeBill)> action) {
    // Captures `right` and `action` by copy, because the returned action runs long after this call
    // has ended.
    return [=, this] {
        dm_.Require(right);
        if (const std::optional<Row> bill = bills_->Current()) action(WholeBill::Of(*bill));
    };
}

void ClosedBillsWindow::AddReverseButton(Right right, BillState state, void (*reverse)(Tdm&, WholeBill)) {
    // The order matters: a bill that cannot be reversed is refused before any question, and a
    // declined confirmation or password returns before anything is changed. If `reverse` throws,
    // the window stays open and no refresh is broadcast.
    bar_->AddButton("反结账", "undo", OnCurrentBill(right, [=, this](WholeBill bill) {
                        RequireReversible(dm_, bill, state);
                        if (!Confirm(this, "是否确定进行反结账操作？")) return;
                        if (!AskOperationPassword(dm_, this, protection::kReverseCheckout)) return;
                        reverse(dm_, bill);
                        accept();
                        dm_.BroadcastRefresh();
                    }));
}

// The tree is created in the layout argument, and the base constructor places it in the window.
// That is why `members_` can be looked up with findChild once the base is built.
Tgzd_frm::Tgzd_frm(Tdm& dm, BillListUse use, QWidget* parent)
    : ClosedBillsWindow(
          dm, use,
          {"gzd_frm", "挂账单结账", "帐单号：",
           "挂帐的单据，在这里可以做进一步的“结帐”处理，也可以“反结帐”操作，使这张单据回到开单并消费的状态。",
           BillColumns("挂账时间"), LineColumns({MoneyColumn("danjia", "单价")}), NewMemberTree()},
          parent),
      members_(findChild<QTreeWidget*>()) {
    // Loading comes first because it ends in FilterByMember, which clears the quick filter and
    // would wipe out the search. Clearing the field from code emits no textEdited, so the member
    // selection is not touched.
    bar_->AddButton("查询", "search", [this] {
        LoadCreditBills();
        Search();
        search_->clear();
    });
    bar_->AddStretch();
    MakePrimary(
        bar_->AddButton("结账", "money", OnCurrentBill(Right::SettleCreditBill, [this](WholeBill bill) {
                            if (Tjiezhang_frm(dm_, Checkout::OfCreditBill(dm_, bill), this).ShowModal())
                                LoadCreditBills();
                        })));
    AddReverseButton(Right::ReverseCreditBill, BillState::OnAccount, ReverseCreditBill);

    // Connected before the first load, because LoadCreditBills fills the grid only through this
    // signal.
    Connect(members_, &QTreeWidget::currentItemChanged, this, [this] { FilterByMember(); });
    // A search covers all members.
    Connect(search_, &QLineEdit::textEdited, this,
            [this] { members_->setCurrentItem(members_->topLevelItem(0)); });
    LoadCreditBills();
}

void Tgzd_frm::LoadCreditBills() {
    loaded_ = ListCreditBills(dm_, dates_->Days());
    // One node per name, in order of first appearance: bills of A, B, A give the nodes A and B.
    QStringList names = Texts(loaded_, "hy_mingcheng");
    names.removeDuplicates();
    members_->clear();
    auto* root = new QTreeWidgetItem(members_, {"全部"});
    for (const QString& name : names) new QTreeWidgetItem(root, {name});
    root->setExpanded(true);
    // Selecting the root triggers FilterByMember, which puts the loaded bills into the grid, so
    // the selection of the first row below finds them there.
    members_->setCurrentItem(root);
    if (!bills_->IsEmpty()) bills_->Select(0);
}

// Works on a copy of `loaded_`, so changing the member needs no query. Only a node with a parent
// stands for a member; the root, or no node at all, shows every loaded bill.
void Tgzd_frm::FilterByMember() {
    const QTreeWidgetItem* node = members_->currentItem();
    Rows shown = loaded_;
    if (node && node->parent())
        shown.removeIf([&](const Row& bill) { return bill.Text("hy_mingcheng") != node->text(0); });
    bills_->QuickFilter({});
    bills_->SetRows(shown);
}

Tjzd_frm::Tjzd_frm(Tdm& dm, BillListUse use, QWidget* parent)
    : ClosedBillsWindow(
          dm, use,
          {"jzd_frm", "结账单", "按账单号查询：",
           "正常结帐单据出现错误，可以反结帐予以纠正。\n外卖结帐单据出现错误，可在单据上右键删除。",
           BillColumns("离店时间", {CheckColumn("ismiandan", "是否是免单")}),
           LineColumns({MoneyColumn("ysdanjia", "单价"), MoneyColumn("danjia", "会员价")})},
          parent) {
    search_->setMinimumWidth(kSearchWidth);
    search_->setPlaceholderText("（输入后按回车查询）");
    // The search is applied after the load, which has just cleared the filter. The text stays in
    // the field here.
    bar_->AddButton("查询", "search", [this] {
        LoadSettledBills(dates_->Days());
        Search();
    });
    // An empty range is passed on as "no limit by days", and DeleteTakeaway later reloads with the
    // same choice.
    bar_->AddButton("全部", "list", [this] { LoadSettledBills({}); });
    bar_->AddStretch();
    AddReverseButton(Right::ReverseSettledBill, BillState::Settled, ReverseSettledBill);

    // The menu hangs on the grid and not on the bar, so it remains when a view-only window hides
    // the bar. The deletion therefore needs its own test of `use`, while printing is offered in
    // both cases.
    auto* popup = new QMenu(this);
    if (use == BillListUse::Work)
        AddAction(popup, "删除外卖单据",
                  OnCurrentBill(Right::None, [this](WholeBill bill) { DeleteTakeaway(bill); }));
    AddAction(popup, "打印", OnCurrentBill(Right::None, [this](WholeBill bill) {
                  PreviewReport(dm_, ReprintReceipt(dm_, bill), this);
              }));
    bills_->SetPopup(popup);
    LoadSettledBills(dates_->Days());
}

void Tjzd_frm::LoadSettledBills(std::optional<DayRange> days) {
    days_ = days;
    bills_->QuickFilter({});
    bills_->SetRows(ListShiftBills(dm_, days));
}

void Tjzd_frm::DeleteTakeaway(WholeBill bill) {
    RequireTakeawayBill(dm_, bill);
    if (!Confirm(this, "是否删除？\n如果已经打印到后厨，请通知后厨。并把单据拿回来")) return;
    // The list is reloaded whether or not the deletion succeeded, with the days last chosen, so it
    // shows what the database now holds.
    if (Guarded(this, [&] { DeleteTakeawaySettlement(dm_, bill); })) ShowMessage(this, "删除成功");
    LoadSettledBills(days_);
}

}  // namespace mensaro
