/*
 * Pays one bill with several kinds of money, each a checkbox beside an amount. Ticking a kind
 * proposes what is still missing, and every edit recomputes the change from all amounts. Entered()
 * gathers the fields into a Tender, leniently for the running change and strictly for the final
 * payment.
 */
#include "checkout/bill/ui/split_payment_dialog.h"

#include "core/ui/password_prompt.h"

namespace mensaro {
namespace {

constexpr char kWrongAmount[] = "请填写正确的支付金额";

}  // namespace

template <class Field>
Field* Tlhjz_frm::AddDetail(NumberEdit* amount, const QString& label, Field* field) {
    // Remembers which fields belong to an amount, so that Tick can enable and reset them together.
    details_.insert(amount, field);
    field->setEnabled(false);
    return form_.Add(label, field);
}

Tlhjz_frm::Tlhjz_frm(Tdm& dm, const Checkout& checkout, QWidget* parent)
    : FormDialog("lhjz_frm", "联合结账", parent), checkout_(checkout), form_(Fields()) {
    const CheckoutSheet& sheet = checkout.sheet;
    // A missing or suspended member is replaced by a default one, so only a usable card brings
    // funds into the dialog.
    const CheckoutMember member =
        checkout.member && checkout.member->card.Usable ? *checkout.member : CheckoutMember();

    form_.AddValue("due", "应收金额：")->setText(FormatMoney(sheet.Totals().due));
    if (sheet.Deposit() != 0) form_.AddValue("deposit", "预付金额：")->setText(FormatMoney(sheet.Deposit()));
    AddKind("xianjin", "用现金支付");
    AddKind("DianZiQuan", "电子券支付", member.DianZiQuan);
    NumberEdit* voucher = AddKind("daijinquan", "代金券支付");
    AddDetail(voucher, "代金券类型：",
              new ChoiceBox("daijinquanleixing", QStringList{""} + AcceptedVoucherKinds(dm)));
    NumberEdit* face_value = AddDetail(voucher, "代金券面值：", new NumberEdit("daijinquanmz"));
    face_value->SetNumber(0);
    // The face value follows the voucher amount, and can then be changed by itself until that
    // amount is edited again.
    connect(voucher, &QLineEdit::textChanged, face_value, &QLineEdit::setText);
    NumberEdit* bank_card = AddKind("yinhangka", "银行卡支付");
    AddDetail(bank_card, "银行卡号：", NewEdit("kahao"));
    AddKind("chuzhika", "储值卡支付", member.Spendable());

    QLabel* change = form_.AddValue("change", "找零：");
    SetRole(change, "figure");
    const auto show_change = [this, change] { change->setText(FormatMoney(Change())); };
    // Has to come after the last AddKind and AddDetail, since findChildren sees only the fields
    // that exist by now.
    for (NumberEdit* amount : findChildren<NumberEdit*>())
        Connect(amount, &QLineEdit::textChanged, this, show_change);
    show_change();
    // The payment is built here only for its checks; Payment() builds it again when called.
    OnAccept([this] { Payment(); });
}

NumberEdit* Tlhjz_frm::AddKind(const QString& name, const QString& text, std::optional<double> funds) {
    QCheckBox* box = NewCheckBox(text, text);
    // Kinds without funds are always open. A member's kind needs more than 0, so Tick asks for the
    // password only where a member exists.
    box->setEnabled(!funds || *funds > 0);
    auto* amount = new NumberEdit(name);
    amount->SetNumber(0);
    amount->setEnabled(false);
    form_.AddBeside(box, amount);
    OnClick(box, [=, this] { Tick(box, amount, funds); });
    return amount;
}

void Tlhjz_frm::Tick(QCheckBox* box, NumberEdit* amount, std::optional<double> funds) {
    if (box->isChecked() && funds && !AskMemberPassword(this, checkout_.member->mm)) box->setChecked(false);
    const bool ticked = box->isChecked();
    // Taken before this amount changes. With Change() at -40, 40 is missing; a member with 30 gets
    // 30 proposed, leaving 10 for another kind. Unticking puts the amount back to 0.
    const double missing = ticked ? std::max(0.0, -Change()) : 0;
    // Reset before the amount is set, because setting the voucher amount copies it into the face
    // value, which would otherwise end at 0.
    for (QWidget* detail : details_.values(amount)) {
        detail->setEnabled(ticked);
        SetValue(detail, qobject_cast<NumberEdit*>(detail) ? "0" : "");
    }
    amount->setEnabled(ticked);
    amount->SetNumber(std::min(missing, funds.value_or(missing)));
    amount->setFocus();
    amount->selectAll();
}

Tender Tlhjz_frm::Entered(Reading reading) const {
    const Row entered = form_.Entered();
    const auto money = [&](const char* name) {
        const auto* amount = findChild<NumberEdit*>(name);
        if (reading == Reading::AsShown) return RoundTo(amount->Number());
        return amount->CheckedNumber(QString(name) == "daijinquanmz" ? QString() : kWrongAmount);
    };
    return {.xianjin = money("xianjin"),
            .DianZiQuan = money("DianZiQuan"),
            .daijinquan = money("daijinquan"),
            .daijinquanleixing = entered.Text("daijinquanleixing"),
            .daijinquanmz = money("daijinquanmz"),
            .yinhangka = money("yinhangka"),
            .kahao = entered.Text("kahao"),
            .chuzhika = money("chuzhika")};
}

}  // namespace mensaro
