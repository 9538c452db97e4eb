/*
 * Lists the card kinds in a grid, edits one in a dialog and lets the user pick one from a tree.
 * The list opens the dialog with an empty row for a new kind or with the chosen row for a change,
 * and the dialog saves through SaveCardKind once it is accepted. The picker refuses acceptance
 * while its tree gives no kind.
 */
#include "members/accounts/ui/card_kind_list.h"

#include "members/accounts/card_kinds.h"

namespace mensaro {
namespace {

Columns CardKindColumns() {
    return {TextColumn("kaleixing", "会员卡类型").Footer("合计："),
            TextColumn("shuoming", "积分规则").Count(),
            NumberColumn("xiaxian", "积分下限"),
            CheckColumn("sfhymoney", "是否享受会员价"),
            NumberColumn("spdz", "商品打折"),
            TextColumn("bz", "备注")};
}

}  // namespace

Thycard_frm::Thycard_frm(Tdm& dm, QWidget* parent)
    : ListWindow(dm, "hycard_frm", "会员卡设置", CardKindColumns(), parent) {
    AddCommand("新增", "add", [this, &dm] { Thycard_add_frm(dm, {}, this).ShowModal(); });
    SetDefaultCommand(AddRowCommand(
        "修改", "edit", [this, &dm](const Row& kind) { Thycard_add_frm(dm, kind, this).ShowModal(); }));
    AddRowCommand("删除", "delete", [&dm](const Row& kind) { DeleteCardKind(dm, kind.Id()); });
    AddAction(Menu(), "保存布局", [this, &dm] { SaveGridLayout(dm, Grid()); });
    ShowRows([&dm] { return ListCardKinds(dm); });
}

Thycard_add_frm::Thycard_add_frm(Tdm& dm, const Row& kind, QWidget* parent)
    : FormDialog("hycard_add_frm", kind.IsEmpty() ? "增加卡类型" : "修改卡类型", parent) {
    const CardKindEntry usual;
    Form& form = Fields();
    QLineEdit* name = form.Required(form.AddText("kaleixing", "会员卡类型："));
    NumberEdit* per_point = form.AddNumber("jifen", "积一分的消费金额：", usual.jifen, NumberShape::Count());
    auto* remainder =
        form.Add("不满一分时：", new RadioGroup("jifencz", PointRemainderRules(), Qt::Vertical));
    remainder->SetIndex(usual.jifencz);
    form.Add({}, NewLabel("如100元积一分，消费180元时：\n三种方式分别积2分、1分和1.8分。", "hint"));
    NumberEdit* discount = form.AddNumber("spdz", "商品折扣：", "1", NumberShape::Rate().AtMost(1));
    form.Add({}, NewLabel("0.8表示八折，1表示不打折。", "hint"));
    NumberEdit* limit = form.AddNumber("xiaxian", "积分下限：", "0", NumberShape::Count());
    QCheckBox* prices = form.AddCheck("sfhymoney", "是否享受会员价", usual.sfhymoney);
    // Loaded after the defaults are set, so that the values of an existing kind replace them.
    form.Load(kind);
    if (per_point->text().isEmpty()) per_point->SetNumber(0);

    // The amount per point and the remainder rule can be edited only while JiFenFangShi is 0. The
    // option is read on each call, so the button below can run this again after the options were
    // changed.
    const auto follow_points_mode = [&dm, &form, per_point, remainder] {
        for (QWidget* field : QList<QWidget*>{per_point, remainder}) {
            field->setEnabled(dm.ini.ReadInt("sjsz", "JiFenFangShi") == 0);
            form.LabelOf(field)->setEnabled(field->isEnabled());
        }
    };
    follow_points_mode();
    AddButton("修改积分方式", [this, &dm, follow_points_mode] {
        dm.Run(Command::SystemOptions, this);
        follow_points_mode();
    })->setFocusPolicy(Qt::ClickFocus);
    // The widget pointers are copied, since this runs after the constructor has returned. dm is
    // held by reference and must outlive the dialog.
    OnAccept([=, &dm, id = kind.Optional("id").Int()] {
        // An empty limit is 0; any other text must be a whole number of points.
        const int least_points = limit->IsBlank() ? 0 : static_cast<int>(limit->CheckedNumber());
        // An amount that can be read as a number is passed on in FormatNumber's form, any other
        // text just as it was typed.
        SaveCardKind(
            dm, id,
            {name->text(), per_point->Checked() ? FormatNumber(*per_point->Checked()) : per_point->text(),
             remainder->Index(), discount->Number(), least_points, prices->isChecked()});
    });
}

Th_hy_fenlei::Th_hy_fenlei(Tdm& dm, QWidget* parent) : FormDialog("h_hy_fenlei", "卡类型", parent) {
    Add(NewLabel("请选择要导入会员的卡类型", "heading"));
    tree_ = Add(FillCardKindTree(dm, new CategoryTree("tree")), 1);
    OnAccept([this] {
        if (KindId() == 0) throw Refusal("不能选择\"全部分类\"或者有下层的分类，请选择其中的一类");
    });
}

// Gives back the tree it was handed, so that the call can be nested in Add as the picker does.
CategoryTree* FillCardKindTree(Tdm& dm, CategoryTree* tree) {
    tree->HideIds();
    tree->SetCategories(ListCardKinds(dm), "卡类型");
    return tree;
}

}  // namespace mensaro
