/*
 * Books other income and expense, and lists what has been booked. One dialog serves both kinds,
 * which differ by the lx text that goes into its captions, its choice of items and the stored row.
 * The list queries again after a change of kind or a deletion, and both windows build their
 * vouchers from a stored row.
 */
#include "checkout/cash/ui/cash_entry_windows.h"

#include "core/money_words.h"
#include "core/ui/choices.h"
#include "platform/report/ui/designer_window.h"
#include "platform/report/ui/preview_window.h"

namespace mensaro {

CashEntryDialog::CashEntryDialog(Tdm& dm, const QString& name, const QString& lx, QWidget* parent)
    : FormDialog(name, "公司其它" + lx, parent), dm_(dm), lx_(lx) {
    Add(NewLabel("其它" + lx, "heading"));
    Form& form = Fields();
    form.setMinimumWidth(440);
    form.AddText("gsmc", "公司名称：")->setText(dm.LoginUser.companyName);
    auto* item = form.Required(form.Add(lx + "项目：", new ChoiceBox("srxm", CashEntryItems(dm, lx))));
    // An item outside the list may be typed; NoInsert keeps Qt from adding it to the box.
    item->setEditable(true);
    item->setInsertPolicy(QComboBox::NoInsert);
    item->lineEdit()->setMaxLength(kNameLength);
    item->setCurrentIndex(-1);
    amount_ = form.Required(form.AddNumber("jine", "金额小写：", {}));
    QLineEdit* capitals = form.AddText("dxjine", "金额大写：");
    capitals->setReadOnly(true);
    capitals->setFocusPolicy(Qt::NoFocus);
    form.AddMemo("bz", "摘　　要：");
    form.Add("时　　间：", NewDateTimeEdit("rq", dm.Now()));
    form.Required(form.Add("　经办人：", FillEmployeeCombo(dm, new ChoiceBox("yg_id"))));
    // textEdited fires for typing only, not when code sets the text, so Save has to empty the
    // capitals itself.
    Connect(amount_, &QLineEdit::textEdited, this,
            [this, capitals] { capitals->setText(MoneyToChineseUpper(amount_->Number())); });
    OnAccept([this] { Save(); });
    item->setFocus();
}

void CashEntryDialog::Save() {
    StayOpen();
    // The result is dropped: the call only checks, and AddCashEntry gets the text as typed.
    if (!amount_->IsBlank()) amount_->CheckedNumber();
    const Row entered = Fields().Entered();
    const Row stored =
        AddCashEntry(dm_, {lx_, entered.Text("gsmc"), entered.Text("srxm"), amount_->text(),
                           entered.Text("bz"), entered.Optional("yg_id").Int(), entered.Time("rq")});
    // The entry is stored by now, so the amount is emptied before the printing question. Company,
    // item, employee and time stay for the next entry.
    Fields().Load({{"jine", ""}, {"dxjine", ""}, {"bz", ""}});
    // Guarded keeps a failed preview from hiding that the entry was saved; the message below still
    // follows.
    if (Confirm(this, "是否打印单据")) Guarded(this, [&] { PreviewReport(dm_, CashVoucher(stored), this); });
    ShowMessage(this, "添加成功");
}

Tgsqtsrlb_frm::Tgsqtsrlb_frm(Tdm& dm, QWidget* parent)
    : QueryWindow(dm, "gsqtsrlb_frm", "其它收入列表", parent), dm_(dm) {
    Bar().AddField({}, NewLabel("其它收支列表", "heading"));
    BreakBar();
    AddDateRange(DayRange::Day(dm.Today()));
    auto* kind = Bar().AddField({}, new RadioGroup("lx", {"全部", kOtherIncome, kOtherExpense}));
    grid_ = AddGrid({NumberColumn("id", "编号"), TextColumn("srxm", "收入项目").Footer("合计："),
                     MoneyColumn("jine", "金额").Sum(), TextColumn("ywymc", "经办人"),
                     TextColumn("bz", "备注"), TextColumn("gsmc", "公司名称"), TimeColumn("rq", "日期")});
    SetupGrid(dm, *grid_, objectName());
    grid_->SetPopup(NewPopup());
    OnQuery([this, kind] {
        // An empty kind stands for 全部 and lists income and expense together.
        grid_->SetRows(ListCashEntries(dm_, Days(), kind->Index() == 0 ? QString() : kind->Text()));
    });
    Connect(kind, &RadioGroup::Changed, this, [this] { RunQuery(); });
    AddPrint([this] { return CashEntryListReport(dm_, Days(), grid_->ShownRows()); });
    RunQuery();
}

QMenu* Tgsqtsrlb_frm::NewPopup() {
    // Turns a report function into a menu action on the row current at the time of the click.
    // Without a current row the action does nothing.
    const auto with_voucher = [this](void (*open)(Environment&, const Report&, QWidget*)) {
        return [this, open] {
            if (const std::optional<Row> entry = grid_->Current()) open(dm_, CashVoucher(*entry), this);
        };
    };
    auto* popup = new QMenu(this);
    AddAction(popup, "查看", with_voucher(PreviewReport));
    // Must use the same name as SetupGrid in the constructor, or the saved layout would not be
    // found again.
    AddAction(popup, "保存布局", [this] { SaveGridLayout(dm_, *grid_, objectName()); });
    AddAction(popup, "删除", [this] {
        // The right is checked before the user is asked to confirm.
        dm_.Require(Right::DeleteCashEntry);
        const std::optional<Row> entry = grid_->Current();
        if (!entry || !Confirm(this, "确认要删除？")) return;
        DeleteCashEntry(dm_, entry->Id());
        RunQuery();
    });
    AddAction(popup, "设计打印单据", with_voucher(DesignReport));
    return popup;
}

}  // namespace mensaro
