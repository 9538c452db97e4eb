/*
 * Moves an amount from the member the dialog was opened for to a second one picked in a list of
 * card holders. The dialog shows both parties side by side; the picker hands back a row, from
 * which the target's id and labels are set. On OK the id and the entered fields go to
 * TransferBalance as one record, and the outcome is shown to the employee.
 */
#include "members/money/ui/transfer_dialog.h"

#include "core/ui/choices.h"
#include "members/accounts/ui/member_fields.h"
#include "members/money/stored_value.h"

namespace mensaro {
namespace {

// Both parties have the same three labels, so the caller passes the field names that Load later
// fills. The balance reads 0 until then.
Form* NewPartyForm(const QString& name, const QString& card, const QString& balance) {
    auto* form = new Form;
    form->AddValue(name, "会员姓名：");
    form->AddValue(card, "会员卡号：");
    form->AddValue(balance, "卡内余额：")->setText("0");
    return form;
}

Columns TargetColumns() {
    return {TextColumn("cardno", "会员卡号"),   TextColumn("mingcheng", "姓名"),
            TextColumn("cardkind", "会员类别"), TextColumn("dianhua", "电话"),
            TextColumn("dizhi", "地址"),        DateColumn("bkriqi", "办卡日期")};
}

}  // namespace

Tcard_operate_frm::Tcard_operate_frm(Tdm& dm, const Row& source, QWidget* parent)
    : FormDialog("card_operate_frm", "会员卡转账", parent, 2),
      dm_(dm),
      source_(source),
      target_(NewPartyForm("tkhmc", "tcardno", "tjine")) {
    // Rounded once, so that the balance on display and the amount filled in by "全部转入" are the same
    // number.
    const double balance = RoundTo(source.Number("ye"));
    Form* from = NewPartyForm("fkhmc", "fcardno", "fjine");
    from->Load({{"fkhmc", source["mingcheng"]}, {"fcardno", source["cardno"]}, {"fjine", balance}});
    target_->Add({}, NewButton("查找", "search", [this] { PickTarget(); }));
    Add(SideBySide({{Titled("转出会员", from), 1}, {Titled("转入会员", target_), 1}}));

    Form& form = Fields();
    NumberEdit* amount = form.AddNumber("jine", "金额：");
    QPushButton* all = NewButton("全部转入", {}, [amount, balance] { amount->SetNumber(balance); });
    // A partial amount has to be typed: the old one is selected, so the first key replaces it.
    QPushButton* part = NewButton("部分转入", {}, [amount] {
        amount->setFocus();
        amount->selectAll();
    });
    // Without focus by Tab the two buttons are passed over on the way from the amount to the next
    // field.
    for (QPushButton* button : {all, part}) button->setFocusPolicy(Qt::ClickFocus);
    form.Add({}, SideBySide({all, part}));
    form.Required(form.Add("会籍顾问：", FillEmployeeCombo(dm, new ChoiceBox("zyid"))));
    form.Add("日期：", NewDateEdit("riqi", dm.Today()));
    form.AddWide("备注：", NewEdit("bz"));
    OnLeaveChanged(amount, [this, amount] { RequireBalance(source_, amount->Number()); });
    OnAccept([this] { Transfer(); });
}

// A picker that is closed without a choice yields an empty row, which also replaces a target
// picked earlier. Dereferencing the current row relies on the picker accepting only when it has
// one.
void Tcard_operate_frm::PickTarget() {
    Thy_selected_frm picker(dm_, this);
    const Row target = picker.ShowModal() ? *picker.Grid().Current() : Row();
    target_id_ = target.Optional("id").Int();
    target_->Load({{"tkhmc", target.Optional("mingcheng")},
                   {"tcardno", target.Optional("cardno")},
                   {"tjine", RoundTo(target.Optional("ye").Number())}});
}

// The target comes from target_id_, as its form holds labels only and is no part of Fields().
void Tcard_operate_frm::Transfer() {
    Fields().CheckNumbers();
    const Row entered = Fields().Entered();
    const BalanceTransfer transfer{source_.Id(),
                                   target_id_,
                                   entered.Number("jine"),
                                   entered.Int("zyid"),
                                   entered.Time("riqi").date(),
                                   entered.Text("bz")};
    ShowOutcome(this, TransferBalance(dm_, transfer), "转账成功");
}

Thy_selected_frm::Thy_selected_frm(Tdm& dm, QWidget* parent)
    : ListWindow(dm, "hy_selected_frm", "选择要转入的会员", TargetColumns(), parent) {
    // Both checks throw before accept() is reached, so after a refusal the picker stays open for
    // another choice.
    SetDefaultCommand(MakePrimary(AddButton("确定", [this] {
        const std::optional<Row> member = Grid().Current();
        if (!member) throw Refusal("请选择相应的会员进行操作");
        RequireUsableCard(*member);
        accept();
    })));
    AddButton("关闭", [this] { reject(); });
    QLineEdit* search = AddSearch("请输入会员卡号或简码：");
    search->setFocus();
    ShowSuspendedInRed(Grid());
    // The edit is captured, not its text, so each load searches for what it holds by then.
    ShowRows([&dm, search] { return SearchCardMembers(dm, search->text()); });
}

}  // namespace mensaro
