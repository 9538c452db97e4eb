/*
 * Lets the user spread one payment over a supplier's unsettled documents and saves it with an
 * employee and a remark. The constructor loads the documents, gives each a tick, an amount and a
 * discount of zero, and attaches the edit and colour rules to the grid. Complete keeps ticked rows
 * balanced while typing, and ColorsOf marks rows that go beyond what is open. Save turns the rows
 * into shares and hands them over as one SupplierPayment.
 */
#include "stock/documents/ui/payment_window.h"

#include "core/ui/choices.h"
#include "stock/quantities.h"

namespace mensaro {
namespace {

constexpr QColor kExceedingBackground(0xF6, 0xB8, 0xB3);

// A document may be open for a negative amount, and is settled in its own sign.
Columns OpenDocumentColumns(const DocumentKind& kind) {
    const NumberShape settled = NumberShape::SignedMoney();
    return {TextColumn("zbianhao", "单号"),
            TextColumn("ghsmc", "供货商"),
            TextColumn("ygmc", "职员"),
            DateColumn("riqi", "日期"),
            NumberColumn("zshuliang", "总数量"),
            MoneyColumn("total", "总金额"),
            MoneyColumn("curqkjine", "当前欠款金额"),
            MoneyColumn("curyhjine", "当前优惠金额"),
            CheckColumn("iswc", "是否完成").Editable(),
            MoneyColumn("hkjine", kind.inbound ? "支付金额" : "收款金额", settled).Editable().Sum(),
            MoneyColumn("hkyhjine", "优惠金额", settled).Editable().Sum()};
}

// Colouring and saving both go through this function, so a row is judged by the same rounded
// figures that are saved.
PaymentShare ShareOf(const Row& row) {
    return {row.Id(), RoundQuantity(row.Number("hkjine")), RoundQuantity(row.Number("hkyhjine"))};
}

// While "是否完成" is ticked, amount and discount add up to what is open.
void Complete(Row& row, const QString& edited) {
    // With 100 open, ticking sets amount 100 and discount 0; typing a discount of 5 then makes the
    // amount 95, and typing an amount of 80 makes the discount 20. With -50 open, an amount of -30
    // gives a discount of -20. Unticking clears both, and an unticked row keeps whatever is typed.
    const double open = row.Number("curqkjine");
    if (edited == "iswc") {
        row.Set("hkjine", row.Flag("iswc") ? open : 0).Set("hkyhjine", 0);
    } else if (row.Flag("iswc")) {
        row.Set(edited == "hkjine" ? "hkyhjine" : "hkjine", RoundQuantity(open - row.Number(edited)));
    }
}

RowColors ColorsOf(const Row& row) {
    if (!ShareOf(row).Exceeds(row.Number("curqkjine"))) return {};
    return {.text = colors::kAlert, .background = kExceedingBackground};
}

}  // namespace

QString PaymentSubject(const DocumentKind& kind) {
    return QString(kind.ware.in_lots ? "酒水" : "原材料") + (kind.inbound ? "进货" : "退货");
}

SupplierPaymentWindow::SupplierPaymentWindow(Tdm& dm, const DocumentKind& kind, const Row& supplier,
                                             const QString& name, QWidget* parent)
    : FormDialog(name, PaymentSubject(kind) + "还款", parent, 2),
      dm_(dm),
      kind_(kind),
      supplier_id_(supplier.Id()),
      number_(DocumentNumber::Propose(dm, kind.payments.table, kind.payments.prefix)),
      grid_(new DataGrid("grid", OpenDocumentColumns(kind))) {
    auto* head = Add(new Form(2));
    head->AddValue("ghsmc", "供货商：")->setText(supplier.Text("mingcheng"));
    number_edit_ = head->AddText("zbianhao", "自编号：");
    number_edit_->setText(number_.text);

    Add(Titled("未结账" + PaymentSubject(kind) + "单据", grid_), 1);
    Rows documents = ListUnsettledDocuments(dm, kind, supplier_id_);
    // These three fields hold the user's entries, so each document starts with nothing settled.
    // They are set before the grid receives the rows.
    for (Row& document : documents) document.Set("iswc", 0).Set("hkjine", 0).Set("hkyhjine", 0);
    grid_->SetRows(documents);
    grid_->OnEdit(Complete);
    grid_->SetRowColors(ColorsOf);
    grid_->View()->setSelectionBehavior(QTableView::SelectItems);  // or the selection would hide the red
    grid_->setFocus();

    Fields().AddText("bz", "备注：");
    Fields().Required(Fields().Add("经办人：", FillEmployeeCombo(dm, new ChoiceBox("yg_id"))));
    OnAccept([this] { Save(); });
    resize(1010, 560);
}

void SupplierPaymentWindow::Save() {
    // A cell still being edited must be closed first, or its value would be missing from the rows
    // read below.
    grid_->FinishEditing();
    const Row fields = Fields().Entered();
    SupplierPayment payment{number_.Edited(number_edit_->text()), supplier_id_, fields.Int("yg_id"),
                            fields.Text("bz")};
    // Every row becomes a share, including those left at zero.
    for (const Row& row : grid_->AllRows()) payment.shares << ShareOf(row);
    if (payment.yg_id != 0 && grid_->IsEmpty()) {
        ShowMessage(this,
                    kind_.inbound ? "不能增加 没有的单据 的收费项目" : "不能增加 没有的单据 的还款项目");
        return;
    }
    // The success message is reached only when saving returns without an exception.
    FailingAs("结账失败", [&] { SaveSupplierPayment(dm_, kind_, payment); });
    ShowMessage(this, "结账成功");
}

}  // namespace mensaro
