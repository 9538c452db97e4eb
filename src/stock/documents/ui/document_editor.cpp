/*
 * Enters stock documents in a window that stays open from one document to the next. The
 * constructor builds the widgets, and StartNext() then gives them their first state. Each change
 * of the lines goes through ChangeLines(), which sets the amounts back to the lines' total, while
 * typing in an amount only refreshes the debt. Entered() gathers the widgets into a StockDocument,
 * which serves both these live figures and Save(), so that what is shown and what is stored come
 * from the same place.
 */
#include "stock/documents/ui/document_editor.h"

#include "core/ui/choices.h"
#include "platform/report/ui/designer_window.h"
#include "platform/report/ui/preview_window.h"
#include "stock/documents/document_queries.h"
#include "stock/documents/ui/line_dialog.h"
#include "stock/documents/ui/line_picker.h"
#include "stock/documents/ui/partner_list.h"

namespace mensaro {

DocumentEditor::DocumentEditor(Tdm& dm, const DocumentKind& kind, const Look& look, QWidget* parent)
    : Window(look.name, look.caption, parent), dm_(dm), kind_(kind) {
    AddHeader();
    AddLines(look);
    AddAmounts(look);
    AddPrinting(look);
    MakePrimary(AddButton("确定", [this] { Save(); }));
    AddButton("取消", [this] { reject(); });
    // Must follow the Add steps: it reaches Entered(), which reads nearly all the widgets they
    // create.
    StartNext();
    resize(860, 640);
}

void DocumentEditor::AddHeader() {
    auto* form = Add(new Form(2));
    partner_ =
        form->Required(form->Add(PartnerLabel(kind_.partner), NewPartnerEdit(dm_, kind_.partner, this)));
    date_ = form->Add("日期：", NewDateTimeEdit("riqi", dm_.Now()));
    number_edit_ = form->AddText("zbianhao", "自编号：");
    employee_ = form->Add("经办人：", FillEmployeeCombo(dm_, new ChoiceBox("yg_id")));
    if (kind_.IsSuppliers()) form->Required(employee_);
}

void DocumentEditor::AddLines(const Look& look) {
    Columns columns = DocumentLineColumns();
    // Only wares kept in lots have a warehouse column. It comes first for suppliers and last for
    // customers.
    if (kind_.ware.in_lots)
        columns.insert(kind_.IsSuppliers() ? 0 : columns.size(), TextColumn("ckmc", look.warehouse_title));
    auto* bar = Add(new CommandBar);
    lines_ = Add(new DataGrid("grid", columns), 1);

    // The helper is used only inside this function, so it may capture by reference. The click
    // handler outlives the call and therefore copies `change`.
    const auto command = [&](const char* long_text, const char* text, const char* icon, Action change) {
        return bar->AddButton(kind_.ware.in_lots && kind_.IsSuppliers() ? long_text : text, icon,
                              [this, change] { ChangeLines(change); });
    };
    // The picker is given the present lines and its result replaces the whole grid, so the result
    // must also contain the lines that are to stay.
    command("增加商品", "添加", "add", [this] {
        const Rows lines = lines_->AllRows();
        lines_->SetRows(kind_.ware.in_lots ? Txzsp_list_frm(dm_, lines, this).Pick()
                                           : Tjhycl_list_frm(dm_, lines, this).Pick());
    });
    QPushButton* modify =
        command("修改商品", "修改", "edit", [this] { EditCurrentLine(dm_, kind_.ware, *lines_); });
    command("删除商品", "删除", "delete", [this] { lines_->Remove(lines_->CurrentIndex()); });
    lines_->OnActivate([modify] { modify->click(); });
}

void DocumentEditor::AddAmounts(const Look& look) {
    auto* form = Add(new Form(4));
    // A document of lines with negative prices is owed and paid back in negative amounts.
    due_ =
        form->AddNumber("due", kind_.inbound ? "应付金额：" : "应收金额：", "0", NumberShape::SignedMoney());
    paid_ = form->AddNumber("paid", look.paid_label, "0", NumberShape::SignedMoney());
    debt_ = form->AddValue("debt", "欠款金额：");
    if (kind_.IsSuppliers()) discount_ = form->AddValue("discount", "优惠金额：");
    remark_ = form->AddWide("备注：", NewEdit("bz"));

    // textEdited is emitted for typing only, not for setText(), so filling paid_ here does not run
    // its own handler, and ShowDebt() has to be called. With a supplier, typing 100 as due makes
    // 100 paid as well; with a customer the paid amount stays.
    Connect(due_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (kind_.IsSuppliers()) paid_->setText(text);
        ShowDebt();
    });
    Connect(paid_, &QLineEdit::textEdited, this, [this] { ShowDebt(); });
}

void DocumentEditor::AddPrinting(const Look& look) {
    print_ = Add(NewCheckBox("chkprint", "打印单据"));
    // The one string names both section and key. Without it nothing is read or remembered. The
    // handler copies `key`, as `look` is gone once the window is built.
    if (const QString key = look.print_setting; !key.isEmpty()) {
        print_->setChecked(dm_.ini.ReadBool(key, key));
        OnClick(print_, [this, key] { dm_.ini.Write(key, key, print_->isChecked()); });
    }
    AddButton(
        "打印设计", [this] { DesignReport(dm_, StockDocumentReport(dm_, kind_, 0), this); }, "design");
}

// Amounts that were typed stand until the lines really change.
void DocumentEditor::ChangeLines(const Action& change) {
    // A cancelled dialog leaves the rows equal, so 100 typed over a total of 120 survives it. Once
    // a line is added, changed or removed, both amounts return to the new total.
    const Rows before = lines_->AllRows();
    change();
    if (lines_->AllRows() != before) ResetAmounts();
}

void DocumentEditor::ResetAmounts() {
    const double total = Entered().Total();
    due_->SetNumber(total);
    paid_->SetNumber(total);
    ShowDebt();
}

void DocumentEditor::ShowDebt() {
    const StockDocument document = Entered();
    debt_->setText(FormatNumber(document.Debt()));
    if (discount_) discount_->setText(FormatNumber(document.Discount()));
}

StockDocument DocumentEditor::Entered() const {
    // number_ keeps the proposal, and Edited() combines it with the text now in the field.
    StockDocument document{.number = number_.Edited(number_edit_->text()),
                           .partner_id = partner_->Id(),
                           .yg_id = employee_->CurrentId(),
                           .riqi = date_->dateTime(),
                           .due = due_->Number(),
                           .paid = paid_->Number(),
                           .bz = remark_->text()};
    for (const Row& line : lines_->AllRows()) document.lines << LineOf(line);
    return document;
}

// The window is emptied first, so that a failing printout cannot tempt anyone to save the document twice.
void DocumentEditor::Save() {
    // Called for the check alone, before anything is stored; Entered() reads the values again.
    for (NumberEdit* amount : {due_, paid_}) amount->CheckedNumber();
    // The id is kept because the window no longer holds the document when it is printed: the
    // report is built from what was saved.
    const int id = SaveStockDocument(dm_, kind_, Entered());
    StartNext();
    if (!print_->isChecked()) return;
    FailingAs("单据已保存，但打印失败",
              [&] { PreviewReport(dm_, StockDocumentReport(dm_, kind_, id), this); });
}

void DocumentEditor::StartNext() {
    // The rows go first, since ResetAmounts() takes its total from them. Partner and employee stay
    // chosen for the next document.
    lines_->SetRows({});
    ResetAmounts();
    date_->setDateTime(dm_.Now());
    number_ = DocumentNumber::Propose(dm_, kind_.table, kind_.prefix);
    number_edit_->setText(number_.text);
}

}  // namespace mensaro
