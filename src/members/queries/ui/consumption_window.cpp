/*
 * Shows settled bills with the lines of the current one, and the totals by dish, for one member or
 * for everybody. The member found by the search is kept in member_id_, where 0 means everybody,
 * and each change of it goes through Choose, which runs the query again. The query fills the bills
 * and the dishes; the lines follow the current row of the bills. When a search finds several
 * members, a panel opens in which one is chosen.
 */
#include "members/queries/ui/consumption_window.h"

#include <QSplitter>

#include "members/accounts/members.h"
#include "members/cards/ui/read_card.h"
#include "members/queries/member_consumption.h"

namespace mensaro {
namespace {

constexpr int kChoiceHeight = 150;

// The fields are the names and aliases selected by ConsumptionBills and must change together with
// them. Cash uses gscc_xianjin, the amount less the change, not the xianjin that was handed over.
Columns BillColumns() {
    const auto sum = [](const char* field, const char* title) { return MoneyColumn(field, title).Sum(); };
    return {TextColumn("hy_mingcheng", "会员姓名").Footer("合计"),
            TextColumn("zy_mingcheng", "台位号"),
            TextColumn("zbianhao", "账单号").Count(),
            TextColumn("kdren", "收银员"),
            sum("xfjine", "消费金额"),
            sum("yhjine", "优惠金额"),
            sum("ysjine", "应收金额"),
            sum("yufjine", "预付金额"),
            TimeColumn("jssj", "离店时间"),
            TextColumn("zt", "单据状态"),
            TextColumn("bz", "备注"),
            TextColumn("canduan", "餐段"),
            CheckColumn("ismiandan", "是否是免单"),
            sum("gscc_xianjin", "客户结账方式|现金结账"),
            sum("daijinquan", "客户结账方式|代金券"),
            sum("daijinquanmz", "客户结账方式|代金券面值"),
            sum("chuzhika", "客户结账方式|储值卡"),
            sum("yinhangka", "客户结账方式|银行卡"),
            TextColumn("kahao", "客户结账方式|银行卡号"),
            TimeColumn("jzriqi", "客户结账方式|结账日期"),
            sum("fanquan", "本单开具|返券"),
            sum("fapiao", "本单开具|发票"),
            TextColumn("port", "收银端")};
}

Columns LineColumns() {
    return {TextColumn("zy_mingcheng", "台位号").Footer("合计："),
            TextColumn("sp_mingcheng", "商品名称"),
            TextColumn("sp_danwei", "单位"),
            MoneyColumn("danjia", "单价"),
            NumberColumn("zhekou", "折扣"),
            NumberColumn("shuliang", "数量").Sum(),
            MoneyColumn("jine", "金额").Sum(),
            TextColumn("qtzt", "说明")};
}

// The two totals are the aliases that ConsumptionGoods gives its sums.
Columns GoodsColumns() {
    return {TextColumn("spfl_mingcheng", "商品分类"),
            TextColumn("mingcheng", "商品名称"),
            TextColumn("pinyin", "拼音"),
            TextColumn("danwei", "商品单位"),
            TextColumn("zbianhao", "商品编号"),
            NumberColumn("xscshuliang", "会员消费数量").Sum(),
            MoneyColumn("xscjine", "会员消费金额").Sum()};
}

// The first four parts make the upper line, the rest the lower one. The two flags add a part only
// when set, so the lower line has three to five.
QString Description(const Row& member) {
    QStringList parts = {"卡号：" + member.Text("cardno"),
                         "会员姓名：" + member.Text("mingcheng"),
                         "办卡日期：" + FormatDate(member.Time("bkriqi").date()),
                         "卡类型：" + member.Text("cardkind"),
                         "可用积分：" + FormatNumber(member.Number("jifen")),
                         "可用余额：" + FormatMoney(member.Number("ye")),
                         "享受折扣：" + member.Text("spdz")};
    if (member.Flag("sfhymoney")) parts << "享受会员价";
    if (IsCardSuspended(member)) parts << "该卡暂停使用";
    return parts.mid(0, 4).join("　　") + "\n" + parts.mid(4).join("　　");
}

}  // namespace

// The first query must come last: it writes to the grids and relies on the handler connected in
// AddResults to show the lines.
Thy_xftj_frm::Thy_xftj_frm(Tdm& dm, QWidget* parent)
    : QueryWindow(dm, "hy_xftj_frm", "会员消费统计", parent),
      dm_(dm),
      choices_(new DataGrid("choices", {TextColumn("cardno", "会员卡号"), TextColumn("mingcheng", "会员姓名"),
                                        TextColumn("pinyin", "首拼")})),
      member_panel_(Named("member", NewLabel({}, "value"))),
      bills_(new DataGrid("bills", BillColumns())),
      goods_(new DataGrid("goods", GoodsColumns())),
      lines_(new DataGrid("lines", LineColumns())) {
    AddDateRange(PastMonth(dm));
    OnQuery([this] { Query(); });
    // The rows are taken when the report is printed, so it holds what the grid shows at that
    // moment.
    AddPrint([this] { return Report{"会员消费统计", {}, {{kMainDataset, bills_->ShownRows()}}}; });
    AddMemberSearch();
    AddResults();
    RunQuery();
}

void Thy_xftj_frm::AddMemberSearch() {
    BreakBar();
    edthymc_ = Bar().AddField("会员卡号：", NewEdit("edthymc"));
    OnEnter(edthymc_, [this] { Search(); });
    Bar().AddButton("查找", "search", [this] { Search(); });
    Bar().AddField({}, NewReadCardButton(dm_, "读卡R", edthymc_, [this] { Search(); }));
    // Emptying the text alone would leave the former member in force, so the choice is set back to
    // 0 as well.
    Bar().AddButton("清除", "close", [this] {
        edthymc_->clear();
        Choose(0);
    });
}

// A single click on a row already chooses it, as do activating it and "确定". "取消" only hides the
// panel and keeps the member chosen before. It reads choice_panel_ through `this` when clicked,
// because the field is assigned only after this method has returned.
QWidget* Thy_xftj_frm::NewChoicePanel() {
    const auto choose = [this] {
        if (choices_->Current()) Choose(choices_->Current()->Id());
    };
    choices_->setFixedHeight(kChoiceHeight);
    choices_->OnActivate(choose);
    Connect(choices_->View(), &QTableView::clicked, this, choose);
    return SideBySide({{choices_, 1},
                       Stacked({NewButton("确定", {}, choose),
                                NewButton("取消", {}, [this] { choice_panel_->hide(); }), nullptr}),
                       {nullptr, 1}});
}

void Thy_xftj_frm::AddResults() {
    auto* tabs = new QTabWidget;
    tabs->addTab(lines_, "当前单据明细");
    // addTab returns the index of the new tab, here 1, so the window opens on the totals and not
    // on the lines.
    tabs->setCurrentIndex(tabs->addTab(goods_, "会员消费汇总"));
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(bills_);
    splitter->addWidget(tabs);
    choice_panel_ = NewChoicePanel();
    AddPage({}, bills_, Stacked({choice_panel_, member_panel_, {splitter, 1}}));
    // Nobody is chosen at first, so both panels stay hidden until Search or Choose shows them.
    choice_panel_->hide();
    member_panel_->hide();
    // Without a current bill, as after a query that finds none, the lines are emptied so that
    // those of an earlier bill do not remain.
    Connect(bills_, &DataGrid::CurrentChanged, this, [this] {
        const std::optional<Row> bill = bills_->Current();
        lines_->SetRows(bill ? ConsumptionLines(dm_, *bill) : Rows());
    });
}

// A single hit is taken at once; with three, say, the panel opens and nothing changes until one is
// picked. When nobody is found, the throw leaves the former member and the results in place.
void Thy_xftj_frm::Search() {
    const Rows found = SearchMembers(dm_, edthymc_->text());
    if (found.isEmpty()) throw Refusal("没有查找到该客户");
    if (found.size() == 1) return Choose(found.first().Id());
    choices_->SetRows(found);
    choice_panel_->show();
    choices_->setFocus();
}

// The member is read before member_id_ changes, so if the read throws, the former choice still
// holds. For 0 nothing is read and the panel with the old text is just hidden.
void Thy_xftj_frm::Choose(int member_id) {
    if (member_id != 0) member_panel_->setText(Description(GetMember(dm_, member_id)));
    member_id_ = member_id;
    member_panel_->setVisible(member_id != 0);
    choice_panel_->hide();
    RunQuery();
}

// The bills are filled first because they decide about the dishes: with no settled bill in the
// range the totals are emptied without a query, even if dishes were ordered on those days.
void Thy_xftj_frm::Query() {
    bills_->SetRows(ConsumptionBills(dm_, Days(), member_id_));
    goods_->SetRows(bills_->IsEmpty() ? Rows() : ConsumptionGoods(dm_, Days(), member_id_));
}

}  // namespace mensaro
