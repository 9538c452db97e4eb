/*
 * Keeps two lists of top-up rules, bonus bands by amount and ratios by card kind, and the choice
 * of which list is in force. Both lists are built by one template, whose buttons open the rule
 * dialog given as its type and then read the list again. A rule is saved when its own dialog is
 * accepted and deleted at the click of the button, whereas the choice between the lists is written
 * only when the outer window is accepted.
 */
#include "members/money/ui/top_up_rules_window.h"

#include "members/money/top_up_rules.h"

namespace mensaro {

template <class Dialog>
QRadioButton* Tchongmoneygz_frm::AddRules(const QString& option, DataGrid* grid, Rows (*list)(Tdm&),
                                          void (*remove)(Tdm&, int)) {
    const auto reload = [this, grid, list] { grid->SetRows(list(dm_)); };
    // Reading the list again comes before the selection, as the row count must include the new
    // rule: with 4 rows the one at index 3 is selected. That is the new rule as long as `list`
    // returns it last.
    const auto add = [=, this] {
        if (!Dialog(dm_, {}, this).ShowModal()) return;
        reload();
        grid->Select(static_cast<int>(grid->AllRows().size()) - 1);
    };
    // The current row is tested before it is dereferenced, since the grid may be empty. A
    // cancelled dialog leaves the list as it stands.
    const auto modify = [=, this] {
        if (grid->Current() && Dialog(dm_, *grid->Current(), this).ShowModal()) reload();
    };
    const auto erase = [=, this] {
        if (grid->Current()) remove(dm_, grid->Current()->Id());
        reload();
    };
    // The grid's name keeps the buttons of the two lists apart: "bands" gives add_bands, "ratios"
    // gives add_ratios.
    const QString name = grid->objectName();
    auto* chosen = Add(new QRadioButton(option));
    Add(SideBySide({{grid, 1},
                    Stacked({Named("add_" + name, NewButton("添加", "add", add)),
                             Named("modify_" + name, NewButton("修改", "edit", modify)),
                             Named("delete_" + name, NewButton("删除", "delete", erase)), nullptr})}),
        1);
    grid->OnActivate(modify);
    reload();
    return chosen;
}

Tchongmoneygz_frm::Tchongmoneygz_frm(Tdm& dm, QWidget* parent)
    : FormDialog("chongmoneygz_frm", "充值规则设置", parent), dm_(dm) {
    QRadioButton* by_bands = AddRules<Tchongmoneygz_xz_frm>(
        "满多少送多少（对所有的会员卡有效）",
        new DataGrid("bands", {TextColumn("bianhao", "编号"), MoneyColumn("xiaxian", "下限"),
                               MoneyColumn("shangxian", "上限"), MoneyColumn("zengsong", "赠送金额")}),
        ListBonusBands, DeleteBonusBand);
    QRadioButton* by_ratio = AddRules<Tchongmoneybl_xz_frm>(
        "按充值比率（针对指定的卡类型）",
        new DataGrid("ratios", {TextColumn("bianhao", "编号"), TextColumn("kaleixing", "卡类型"),
                                NumberColumn("zsbl", "充值比率")}),
        ListTopUpRatios, DeleteTopUpRatio);
    (ReadTopUpMode(dm) == TopUpMode::Bands ? by_bands : by_ratio)->setChecked(true);
    OnAccept([this, by_bands] {
        SaveTopUpMode(dm_, by_bands->isChecked() ? TopUpMode::Bands : TopUpMode::Ratio);
        ShowMessage(this, "修改成功");
    });
    resize(660, 580);
}

Tchongmoneygz_xz_frm::Tchongmoneygz_xz_frm(Tdm& dm, const Row& band, QWidget* parent)
    : FormDialog("chongmoneygz_xz_frm", "充值规则", parent) {
    Form& form = Fields();
    form.AddText("bianhao", "规则编号：");
    // A bound that is emptied is 0, as one that is no number always was.
    form.AddNumber("xiaxian", "充值下限：", {})->SetEmptyMeans(0);
    form.AddNumber("shangxian", "充值上限：", {})->SetEmptyMeans(0);
    form.AddNumber("zengsong", "赠送金额：", {})->SetEmptyMeans(0);  // a band that adds nothing
    form.Load(band);
    // The id is copied because `band` belongs to the caller, while the form is read only on OK.
    // The numbers are checked before the band is made from them.
    OnAccept([&dm, &form, id = band.Optional("id").Int()] {
        form.CheckNumbers();
        SaveBonusBand(dm, id, BonusBand::From(form.Entered()));
    });
}

Tchongmoneybl_xz_frm::Tchongmoneybl_xz_frm(Tdm& dm, const Row& ratio, QWidget* parent)
    : FormDialog("chongmoneybl_xz_frm", "会员充值比率", parent) {
    Form& form = Fields();
    QLineEdit* code = form.AddText("bianhao", "规则编号：");
    auto* kind = form.Add("卡类型：", new ChoiceBox("cardkindno"));
    // A new rule offers only the kinds that have no ratio yet. An existing rule gets a list of
    // one, its own kind, and the box is locked below, so a change never moves a ratio to another
    // kind.
    kind->SetRows(ratio.IsEmpty() ? CardKindsWithoutRatio(dm)
                                  : Rows{{{"id", ratio["cardkindno"]}, {"mingcheng", ratio["kaleixing"]}}});
    kind->setCurrentIndex(0);
    kind->setEnabled(ratio.IsEmpty());
    NumberEdit* factor = form.AddNumber("zsbl", "充值比率：", {}, NumberShape::Rate());
    form.AddHint("比如填1.2.充值100.到账120");
    form.AddHint("充值比率=到帐金额÷支付金额");
    form.Load(ratio);
    OnAccept([=, &dm, id = ratio.Optional("id").Int()] {
        SaveTopUpRatio(dm, id, {code->text(), kind->CurrentId(), factor->Checked()});
    });
}

}  // namespace mensaro
