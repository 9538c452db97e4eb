/*
 * Shows members' records in windows that differ in their columns, their query and whether a record
 * can be deleted. The shared base class offers two ways to load: by days alone, straight into the
 * grid, or by days and member, with the rows kept in rows_ and narrowed by a filter row without
 * another query. A derived constructor first sets up one of the two and then calls RunQuery, which
 * needs the handler set there. The last search is kept in shown_, so that the list can be read
 * again after a deletion.
 */
#include "members/queries/ui/record_windows.h"

#include "members/accounts/ui/member_fields.h"
#include "members/money/points.h"
#include "members/money/stored_value.h"

namespace mensaro {
namespace {

using By = MemberRecordFilter::By;

// The third argument names the record's own field where it differs from the member's: the card
// number is read from hycardno.
Columns OwnerColumns(const Tdm& dm) {
    return {MemberColumn(dm, "mingcheng").Footer("合计："), MemberColumn(dm, "cardno", "hycardno").Count()};
}

Columns TopUpColumns(const Tdm& dm) {
    return Columns{TimeColumn("riqi", "日期")} + OwnerColumns(dm) +
           Columns{MemberColumn(dm, "cardkind", "kaleixing"),
                   MoneyColumn("sfmoney", "实付金额").Sum(),
                   MoneyColumn("czmoney", "充值金额").Sum(),
                   TextColumn("shuoming", "充值说明"),
                   TextColumn("bz", "备注"),
                   TextColumn("ygmc", "经办职员")};
}

// Both parties of a transfer use the same columns, so each title gets the party in front, as in
// "转出会员|". The filter row relies on this form of the title.
Columns PartyColumns(const Tdm& dm, const QString& party, const QString& name, const QString& card,
                     const QString& kind) {
    Columns columns = {MemberColumn(dm, "mingcheng", name), MemberColumn(dm, "cardno", card),
                       MemberColumn(dm, "cardkind", kind)};
    for (Column& column : columns) column.title.prepend(party + "|");
    return columns;
}

Columns TransferColumns(const Tdm& dm) {
    Columns columns = PartyColumns(dm, "转出会员", "czfhymc", "fcardno", "czfkind") +
                      PartyColumns(dm, "转入会员", "czthymc", "tcardno", "cztkind");
    // The caption of the totals is set here and not in PartyColumns, which would repeat it for the
    // second party.
    columns.first() = columns.first().Footer("合计");
    return columns + Columns{DateColumn("riqi", "转账日期"), MoneyColumn("jine", "转账金额").Sum(),
                             TextColumn("bz", "说明"), TextColumn("zymc", "经办职员")};
}

// Opening balances are movements like top-ups, so the amount comes from sfmoney under another
// title.
Columns OpeningBalanceColumns(const Tdm& dm) {
    return OwnerColumns(dm) + Columns{MemberColumn(dm, "cardkind", "kaleixing"), MemberColumn(dm, "bkriqi"),
                                      MoneyColumn("sfmoney", "初始金额").Sum(),
                                      TextColumn("shuoming", "说明")};
}

Columns RedemptionColumns(const Tdm& dm) {
    return OwnerColumns(dm) + Columns{MemberColumn(dm, "dianhua"), MemberColumn(dm, "dizhi"),
                                      NumberColumn("jifen", "消耗积分").Sum(), TextColumn("bz", "消耗事由"),
                                      TimeColumn("riqi", "日期")};
}

// These rows are members and not records about them, so the fields need no other names.
Columns IssueColumns(const Tdm& dm) {
    const auto column = [&dm](const char* name) { return MemberColumn(dm, name); };
    return {column("bkriqi"),
            column("cardno").Footer("合计："),
            column("mingcheng").Count(),
            column("cardkind"),
            column("jifen").Sum(),
            column("ye").Sum(),
            column("buyfirst"),
            column("dianhua"),
            column("dizhi"),
            column("area")};
}

// The name is taken from the record itself, as ReissueRecords joins no member.
Columns ReissueColumns() {
    return {DateColumn("riqi", "日期"), TextColumn("hymingcheng", "会员姓名").Footer("合计"),
            TextColumn("cardno", "原会员卡号"), TextColumn("newcardno", "新会员卡号"),
            TextColumn("bz", "备注")};
}

}  // namespace

MemberRecordWindow::MemberRecordWindow(Tdm& dm, const QString& name, const QString& caption,
                                       const Columns& columns, QWidget* parent)
    : QueryWindow(dm, name, caption, parent), grid_(AddGrid(columns)), dm_(dm) {}

// The rows go straight to the grid and not to rows_, so a window set up this way has no filter row
// and no deletion.
void MemberRecordWindow::AddDayQuery(Rows (*source)(Tdm&, const DayRange&)) {
    AddDateRange(DayRange::Day(dm_.Today()));
    OnQuery([this, source] { grid_->SetRows(source(dm_, Days())); }, "查找");
}

// An empty `remove` leaves "删除" out of the menu. The columns must already be in the grid, as the
// filter row is made from them.
void MemberRecordWindow::AddMemberQuery(Source source, const QString& filter_word,
                                        std::function<void(int id)> remove) {
    source_ = std::move(source);
    AddDateRange(DayRange::Day(dm_.Today()));
    card_ = Bar().AddField("会员卡号：", NewEdit("cardno"));
    // Enter looks for exactly this card number, while the button takes the same text as part of a
    // name, card number or pinyin.
    OnEnter(card_, [this] { Load(By::CardNumber); });
    OnQuery([this] { Load(By::Member); }, "查找");
    AddExport();

    QMenu* menu = AddLayoutMenu(grid_, "保存布局");
    if (remove) {
        // After a deletion the list is read with shown_ and not with what the fields hold by now,
        // so a date or text changed since does not switch to another search. The filters are then
        // applied again.
        AddAction(menu, "删除", [this, remove] {
            if (!grid_->Current()) return;
            Guarded(this, [&] { remove(grid_->Current()->Id()); });
            rows_ = source_(dm_, shown_);
            ShowFiltered();
        });
    }
    AddFilterRow(menu, filter_word);
}

void MemberRecordWindow::Load(By by) {
    // The search is stored before it is run, as the reload after a deletion repeats it.
    shown_ = {Days(), card_->text(), by};
    rows_ = source_(dm_, shown_);
    ShowFiltered();
}

// One edit is made for each column in the grid's order, and ShowFiltered pairs the two by index,
// so none may be skipped here.
void MemberRecordWindow::AddFilterRow(QMenu* menu, const QString& filter_word) {
    for (const Column& column : grid_->AllColumns()) {
        QLineEdit* edit = NewEdit("filter_" + column.field);
        // Shortens the titles of the two parties: "转出会员|" before a title leaves "转出" in front of
        // it.
        edit->setPlaceholderText(QString(column.title).remove("会员|"));
        Connect(edit, &QLineEdit::textEdited, this, [this] { ShowFiltered(); });
        filters_ << edit;
    }
    BreakBar();
    // Bar() is asked after BreakBar, so that `row` is the new bar and hiding it leaves the search
    // fields visible.
    QWidget* row = &Bar();
    // With one edit for each column, their usual minimum widths could force the window wider.
    for (QLineEdit* edit : filters_) Bar().AddField({}, edit)->setMinimumWidth(0);
    row->hide();
    AddAction(menu, "显示" + filter_word, [row] { row->show(); });
    // A hidden filter must not go on hiding rows, so the edits are emptied. textEdited reports
    // only what the user types, hence the call that shows all rows again.
    AddAction(menu, "取消" + filter_word, [this, row] {
        row->hide();
        for (QLineEdit* edit : filters_) edit->clear();
        ShowFiltered();
    });
}

// Each run starts from a copy of all loaded rows, so shortening a filter brings rows back. A row
// must pass every filter that is not empty: with "li" under the name and "88" under the card
// number, it needs both.
void MemberRecordWindow::ShowFiltered() {
    Rows rows = rows_;
    for (int i = 0; i < filters_.size(); ++i) {
        const QString text = filters_[i]->text().trimmed();
        const Column& column = grid_->AllColumns()[i];
        if (text.isEmpty()) continue;
        // The text is compared with the value as the column formats it, so dates and amounts are
        // found the way they are written in the grid.
        rows.removeIf([&](const Row& row) {
            return !column.Format(column.ValueIn(row)).contains(text, Qt::CaseInsensitive);
        });
    }
    grid_->SetRows(rows);
}

Tchongmoneyck_frm::Tchongmoneyck_frm(Tdm& dm, QWidget* parent)
    : MemberRecordWindow(dm, "chongmoneyck_frm", "会员充值查询", TopUpColumns(dm), parent) {
    // If the deletion throws, the message of success is not reached.
    AddMemberQuery(TopUpRecords, "过滤", [this, &dm](int id) {
        DeleteTopUp(dm, id);
        ShowMessage(this, "删除成功");
    });
    RunQuery();
}

Tck_cardoperate_frm::Tck_cardoperate_frm(Tdm& dm, QWidget* parent)
    : MemberRecordWindow(dm, "ck_cardoperate_frm", "会员卡操作", TransferColumns(dm), parent) {
    AddAbove(NewLabel("会员转账查看", "heading"));
    // Passes no `remove`, so transfers can be viewed here but not deleted.
    AddMemberQuery(BalanceTransferRecords, "过滤栏");
    RunQuery();
}

Thyk_chushije_frm::Thyk_chushije_frm(Tdm& dm, QWidget* parent)
    : MemberRecordWindow(dm, "hyk_chushije_frm", "会员初始金额", OpeningBalanceColumns(dm), parent) {
    AddMemberQuery(OpeningBalanceRecords, "过滤");
    RunQuery();
}

Taddjf_ck_frm::Taddjf_ck_frm(Tdm& dm, QWidget* parent)
    : MemberRecordWindow(dm, "addjf_ck_frm", "赠送积分查看", RedemptionColumns(dm), parent) {
    AddMemberQuery(RedemptionRecords, "过滤", [&dm](int id) { DeleteRedemption(dm, id); });
    RunQuery();
}

Thy_ck_frm::Thy_ck_frm(Tdm& dm, QWidget* parent)
    : MemberRecordWindow(dm, "hy_ck_frm", "会员办卡日期查询信息", IssueColumns(dm), parent) {
    Bar().AddField({}, NewLabel("办卡日期"));
    AddDayQuery(MembersIssuedDuring);
    // AddMemberQuery would bring the export and the layout menu along; with AddDayQuery they have
    // to be added here.
    AddExport();
    AddLayoutMenu(grid_, "保存布局");
    ShowSuspendedInRed(*grid_);
    Add(NewLabel("红色字表示该会员卡暂时停用", "hint"));
    RunQuery();
}

Tbuka_ck_frm::Tbuka_ck_frm(Tdm& dm, QWidget* parent)
    : MemberRecordWindow(dm, "buka_ck_frm", "补/换卡记录", ReissueColumns(), parent) {
    AddDayQuery(ReissueRecords);
    RunQuery();
}

}  // namespace mensaro
