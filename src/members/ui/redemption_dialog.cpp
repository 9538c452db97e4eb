/*
 * Records a redemption of points for a member picked from the member list. The pick fills the
 * member's values and member_id_, which stays 0 until then; accepting the form passes that id with
 * the points, time and reason to RedeemPoints and shows the outcome.
 */
#include "members/ui/redemption_dialog.h"

#include "members/accounts/ui/member_fields.h"
#include "members/money/points.h"
#include "members/ui/member_list.h"

namespace mensaro {
namespace {

constexpr int kReasonLength = 200;

}  // namespace

Txs_jf_frm::Txs_jf_frm(Tdm& dm, QWidget* parent) : FormDialog("xs_jf_frm", "积分兑换", parent) {
    auto* member = new Form;
    AddMemberValues(*member, dm, {"cardno", "mingcheng", "bkriqi", "jifen"});
    QPushButton* find = NewButton("查找", "search", [this, &dm, member] {
        Thy_frm picker(dm, Thy_frm::Use::Pick, this);
        if (!picker.ShowModal()) return;
        // An accepted picker has a current row, and it lives to the end of this lambda. A
        // cancelled one leaves the former member in place.
        member_id_ = picker.Grid().Current()->Id();
        ShowMemberValues(*member, *picker.Grid().Current());
    });
    Add(Titled("会员信息", SideBySide({{member, 1}, Stacked({find, nullptr})})));

    Form& form = Fields();
    form.setMinimumWidth(440);
    // Negative points are given to the member instead of taken.
    // An emptied one records a redemption of 0 points.
    NumberEdit* points =
        form.AddNumber("edtjifen", "消耗积分：", "0", NumberShape::SignedQuantity())->SetEmptyMeans(0);
    QLineEdit* reason = form.AddText("mmobz", "消耗事由：", kReasonLength);
    QDateTimeEdit* time = form.Add("兑换日期：", NewDateTimeEdit("dtpriqi", dm.Now()));
    form.AddHint("备注里边可以写200个字");
    // The edits are captured as pointers, since the constructor's local variables are gone by
    // then.
    OnAccept([=, this, &dm] {
        const double taken = points->CheckedNumber();
        ShowOutcome(this, RedeemPoints(dm, {member_id_, taken, time->dateTime(), reason->text()}));
    });
}

}  // namespace mensaro
