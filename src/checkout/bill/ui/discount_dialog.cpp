/*
 * Lets the cashier choose how to reduce a bill and shows the effect while typing. A change of
 * kind, value or rounding position runs ShowDiscount, which recomputes the result through the
 * DiscountBasis. On accepting, Check validates the same result and may ask for a password. The
 * discount is never stored: Discount() reads the fields each time.
 */
#include "checkout/bill/ui/discount_dialog.h"

#include "checkout/bill/checkout.h"
#include "core/setting_rows.h"
#include "core/ui/password_prompt.h"

namespace mensaro {
namespace {

// By DiscountKind.
constexpr const char* kValueCaptions[] = {"签单扣减金额：", "签单打折比例：", "最总收取金额："};
// Also for a value left empty or that is no number: read as nothing, it would make the whole bill free.
constexpr char kWrongDiscount[] = "请输入正确的优惠金额";

}  // namespace

Tjzyh_frm::Tjzyh_frm(Tdm& dm, const DiscountBasis& basis, const BillDiscount& earlier, QWidget* parent)
    : FormDialog("jzyh_frm", "单据优惠", parent), dm_(dm), basis_(basis) {
    Form& form = Fields();
    form.AddValue("base", "当前客户消费金额：")->setText(FormatMoney(basis.DiscountBase));
    // The three choices must stand in the order of DiscountKind, because the index is cast to it
    // and also picks the caption.
    kind_ =
        form.AddWide({}, new RadioGroup("yh_fs", {"按金额签单优惠", "按折扣签单优惠", "直接输入最终金额"}));
    value_ = form.AddNumber("yh_jine", {}, FormatNumber(earlier.yh_jine), DiscountValueShape(earlier.yh_fs));
    rate_hint_ = form.Add({}, NewLabel("注：0.8为打八折。0代表免费", "hint"));
    position_ = form.Add("四舍五入位置：", new ChoiceBox("SiSheWuRu", {"元", "十", "百"}));
    form.AddValue("yh_zzyh", "实际优惠：");
    SetRole(form.AddValue("final", "优惠后实际金额："), "figure");
    QPushButton* ok = OnAccept([this] { Check(); });
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Set before the signals are connected, so that restoring the earlier kind cannot run
    // StartKind and replace the earlier value.
    kind_->SetIndex(static_cast<int>(earlier.yh_fs));
    position_->setCurrentIndex(std::clamp(dm.ini.ReadInt("Option", "SiSheWuRu"), 0, position_->count() - 1));
    Connect(kind_, &RadioGroup::Changed, this, [this] { StartKind(); });
    Connect(value_, &QLineEdit::textChanged, this, [this] { ShowDiscount(); });
    Connect(position_, &QComboBox::currentIndexChanged, this, [this] { ShowDiscount(); });
    // Runs on cancelling too, so the rounding position is remembered either way.
    Connect(this, &QDialog::finished, this,
            [this] { dm_.ini.Write("Option", "SiSheWuRu", position_->currentIndex()); });
    OnEnter(value_, [ok] { ok->setFocus(); });
    ShowDiscount();
    value_->setFocus();
    value_->selectAll();
}

BillDiscount Tjzyh_frm::Discount() const {
    return basis_.Discount(Kind(), value_->CheckedNumber(kWrongDiscount), position_->currentIndex());
}

// Each kind starts from the value that takes nothing off: an amount of 0, a rate of 1, or the full
// base as the final sum.
void Tjzyh_frm::StartKind() {
    value_->SetShape(DiscountValueShape(Kind()));
    value_->SetNumber(Kind() == DiscountKind::Amount ? 0
                      : Kind() == DiscountKind::Rate ? 1
                                                     : basis_.DiscountBase);
    // Called outright, because the text may stay the same and then textChanged does not fire.
    ShowDiscount();
    value_->setFocus();
    value_->selectAll();
}

void Tjzyh_frm::ShowDiscount() {
    Form& form = Fields();
    form.LabelOf(value_)->setText(kValueCaptions[kind_->Index()]);
    form.SetShown(rate_hint_, Kind() == DiscountKind::Rate);
    form.SetShown(position_, Kind() == DiscountKind::Rate);
    // Discount() demands a proper number, so half-typed input blanks both results instead.
    if (!value_->Checked()) return form.Load({{"yh_zzyh", QString()}, {"final", QString()}});
    const BillDiscount discount = Discount();
    form.Load(
        {{"yh_zzyh", FormatMoney(discount.yh_zzyh)}, {"final", FormatMoney(basis_.FinalAmount(discount))}});
}

void Tjzyh_frm::Check() {
    // Focus moves first, so that a refusal leaves the cursor on the value.
    value_->setFocus();
    basis_.Check(Discount());
    if (DiscountNeedsPassword(dm_, Discount().yh_zzyh) &&
        !AskOperationPassword(dm_, this, protection::kBillDiscount))
        StayOpen();
}

}  // namespace mensaro
