#include "members/money/ui/top_up_dialog.h"

#include "core/ui/choices.h"
#include "members/accounts/ui/member_fields.h"
#include "platform/report/ui/designer_window.h"

namespace mensaro {
namespace {

constexpr int kMostCopies = 100;
constexpr char kEmployeeHint[] = "会籍顾问默认为新增会员时候的会籍顾问";

QString Amount(double amount) {
    return FormatNumber(RoundTo(amount));
}

}  // namespace

MemberMovementDialog::MemberMovementDialog(Tdm& dm, const Row& member, const QString& name,
                                           const QString& caption, QWidget* parent)
    : FormDialog(name, caption, parent, 2), dm_(dm), member_(member) {
    Add(NewMemberSummary(dm, member));
}

QWidget* MemberMovementDialog::AddMovementFields(const QString& date_label, const QString& employee_label) {
    Form& form = Fields();
    form.AddWide("备注说明：", NewEdit("bz"));
    form.Add(date_label, NewDateTimeEdit("riqi", dm_.Now()));
    auto* employee = form.Add(employee_label, FillEmployeeCombo(dm_, new ChoiceBox("zyid")));
    employee->setCurrentIndex(std::max(0, employee->findData(member_.Int("zyid"))));
    return employee;
}

MemberMovement MemberMovementDialog::Movement() {
    const Row entered = Fields().Entered();
    return {member_.Id(), entered.Int("zyid"), entered.Time("riqi"), entered.Text("bz")};
}

Thychongmoney_frm::Thychongmoney_frm(Tdm& dm, const Row& member, QWidget* parent)
    : MemberMovementDialog(dm, member, "hychongmoney_frm", "会员充值", parent),
      terms_(dm, member.Int("cardkindno")) {
    const double balance = member.Number("ye");
    Form& form = Fields();
    form.AddValue("edtknye", "当前余额：")->setText(Amount(balance));
    QLabel* after = form.AddValue("edtknye_after", "充值后余额：");
    after->setText(Amount(balance));
    paid_ = form.Required(form.AddNumber("sfmoney", "实际交付：", {}));
    credited_ = new NumberEdit("czmoney");
    QCheckBox* by_hand = NewCheckBox("by_hand", "手动修改");
    form.Add("充值金额：", SideBySide({{credited_, 1}, by_hand}));
    rule_ = form.AddWide("优惠说明：", Named("shuoming", NewLabel({}, "value")));
    form.Required(AddMovementFields("充值日期：", "会籍顾问："));
    commission_ = form.AddValue("edtygtc", "职员提成：");
    AddPrintOptions();
    form.AddHint(kEmployeeHint);

    credited_->setReadOnly(true);
    credited_->setFocusPolicy(Qt::ClickFocus);
    Connect(paid_, &QLineEdit::textChanged, this, [this] { Calculate(); });
    Connect(credited_, &QLineEdit::textChanged, this,
            [=, this] { after->setText(Amount(balance + RoundTo(credited_->Number()))); });
    Connect(by_hand, &QCheckBox::toggled, this, [this](bool on) {
        credited_->setReadOnly(!on);
        on ? credited_->setFocus() : Calculate();
    });
    const auto design = [this] { DesignReport(dm_, TopUpReceipt(dm_, Entered(), member_), this); };
    AddButton("打印设计", design, "design")->setFocusPolicy(Qt::ClickFocus);
    OnAccept([this] { ShowOutcome(this, TopUpMember(dm_, Entered()), "充值成功"); });
}

void Thychongmoney_frm::AddPrintOptions() {
    QCheckBox* print =
        NewCheckBox("czprint", "是否直接打印，打印份数", dm_.ini.ReadBool("option", "czprint"));
    QSpinBox* copies =
        NewSpinBox("czprintCount", 1, kMostCopies, dm_.ini.ReadInt("option", "czprintCount", 1));
    copies->setEnabled(print->isChecked());
    Fields().Add({}, SideBySide({print, {copies, 1}}));
    Connect(print, &QCheckBox::toggled, this, [this, copies](bool on) {
        copies->setEnabled(on);
        dm_.ini.Write("option", "czprint", on);
    });
    Connect(copies, &QSpinBox::valueChanged, this,
            [this](int count) { dm_.ini.Write("option", "czprintCount", count); });
}

void Thychongmoney_frm::Calculate() {
    const std::optional<double> paid = paid_->Parsed();
    const TopUpOffer offer = paid ? terms_.OfferFor(*paid) : TopUpOffer();
    credited_->setText(paid ? Amount(offer.czmoney) : QString());
    rule_->setText(offer.shuoming);
    commission_->setText(FormatMoney(TopUpCommission(dm_, paid_->Number())));
}

TopUp Thychongmoney_frm::Entered() {
    // Out of shape is as good as not filled in: "请填写充值金额".
    return {Movement(), paid_->Checked(), credited_->Checked(), rule_->text()};
}

TXiuGaiDaiJinQuan_frm::TXiuGaiDaiJinQuan_frm(Tdm& dm, const Row& member, QWidget* parent)
    : MemberMovementDialog(dm, member, "XiuGaiDaiJinQuan_frm", "修改代金券", parent) {
    Form& form = Fields();
    const QString balance = Amount(CouponsAfter(member, 0));
    form.AddValue("edtknye", "当前余额：")->setText(balance);
    QLabel* after = form.AddValue("edtknye_after", "修改后余额：");
    after->setText(balance);
    // An emptied one records a change of 0.
    NumberEdit* change =
        form.AddNumber("czmoney", "修改金额：", {}, NumberShape::SignedMoney())->SetEmptyMeans(0);
    form.Add({}, NewLabel("减少余额请填负数", "hint"));
    AddMovementFields("修改日期：", "经办人：");
    form.AddHint(kEmployeeHint);

    Connect(change, &QLineEdit::textChanged, this,
            [=, this] { after->setText(Amount(CouponsAfter(member_, change->Number()))); });
    OnLeaveChanged(change, [this, change] {
        if (!Guarded(this, [&] { RequireCouponsCover(member_, change->Number()); })) change->setFocus();
    });
    OnAccept([this, change] {
        ShowOutcome(this, ChangeCoupons(dm_, Movement(), change->CheckedNumber()), "修改成功");
    });
}

}  // namespace mensaro
