#include "members/money/ui/commission_dialog.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace mensaro {
namespace {

constexpr int kGap = 20;

// An emptied one earns nothing.
NumberEdit* NewRateEdit(const QString& name, double value, const NumberShape& shape = NumberShape::Money()) {
    auto* edit = (new NumberEdit(name, shape))->SetEmptyMeans(0);
    edit->SetNumber(shape.Round(value));
    edit->setFixedWidth(100);
    return edit;
}

QWidget* Sentence(const QString& before, NumberEdit* edit, const QString& unit, QWidget* first = nullptr) {
    QLabel* words = NewLabel(before);
    QLabel* after = NewLabel(unit);
    words->setIndent(kGap);
    after->setMinimumWidth(kGap);  // lines the edits up, whatever their units
    return SideBySide({{first ? first : new QWidget, 1}, words, edit, after});
}

}  // namespace

Tywy_tc_frm::Tywy_tc_frm(Tdm& dm, QWidget* parent) : FormDialog("ywy_tc_frm", "员工提成设置", parent) {
    dm.LoadCommissionSettings();  // another till may have changed them
    const CommissionSettings& saved = dm.Commission;
    NumberEdit* per_member = NewRateEdit("edtintroduce", saved.YgJieShaoHyTc);
    NumberEdit* per_top_up = NewRateEdit("edtywytc", saved.HyChongZhiYgTc);
    NumberEdit* percentage =
        NewRateEdit("percentage", saved.JsrTcFs ? 0 : saved.JsrTcZ, NumberShape::Percent());
    NumberEdit* per_bill = NewRateEdit("per_bill", saved.JsrTcFs ? saved.JsrTcZ : 0);
    auto* by_percentage = new QRadioButton("按消费金额");
    auto* by_bill = new QRadioButton("按消费次数");
    auto* options = new QButtonGroup(this);
    options->addButton(by_percentage);
    options->addButton(by_bill);
    (saved.JsrTcFs ? by_bill : by_percentage)->setChecked(true);

    Add(Titled("员工介绍会员提成", Sentence("员工每介绍一名会员提成：", per_member, "元")));
    Add(Titled("会员充值员工提成", Sentence("会员充值：100 元　员工提成：", per_top_up, "元")));
    Add(Titled("顾客消费介绍人提成",
               Stacked({Sentence("介绍人提成：", percentage, "%", by_percentage),
                        Sentence("顾客消费：1 次　介绍人提成：", per_bill, "元", by_bill)})));
    OnAccept([=, this, &dm] {
        const bool fixed = by_bill->isChecked();
        const CommissionSettings entered{per_member->CheckedNumber(), per_top_up->CheckedNumber(), fixed,
                                         (fixed ? per_bill : percentage)->CheckedNumber()};
        FailingAs("修改失败", [&] { entered.Save(dm.db); });
        dm.LoadCommissionSettings();
        ShowMessage(this, "修改成功");
    });
}

}  // namespace mensaro
