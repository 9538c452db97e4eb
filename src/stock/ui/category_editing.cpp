/*
 * Shows a category tree and runs the dialogs that add, change, delete or pick a category.
 * CategoryCommands wraps each AskTo function so that the tree is refilled and the window told once
 * it returns; a Refusal thrown inside skips both. The edit dialog knows nothing of the database
 * write: it hands its fields to a save callback, which the AskTo functions bind to AddCategory or
 * ChangeCategory. The pickers show the same tree but accept only a category without children.
 */
#include "stock/ui/category_editing.h"

namespace mensaro {
namespace {

constexpr int kPointsByCategory = 1;  // [sjsz] JiFenFangShi

bool IsLeafCurrent(const CategoryTree& tree) {
    return tree.CurrentId() != 0 && !tree.CurrentHasChildren();
}

void AskToAdd(Tdm& dm, const CategoryScheme& scheme, CategoryTree* tree) {
    // Asks for a current item, not for an id other than 0, so an item with id 0 can be a parent
    // here although AskToChange refuses it.
    if (!tree->currentItem()) throw Refusal("请选择要添加的分类所属分类");
    const int above = tree->CurrentId();
    CheckTakesSubcategory(dm, scheme, above);
    // May capture by reference because the dialog is a temporary that is gone before these locals
    // are.
    const auto save = [&](const Row& fields) { AddCategory(dm, scheme, above, fields); };
    Tspfl_frm(dm, scheme, {}, tree->CurrentText(), save, tree).ShowModal();
}

void AskToChange(Tdm& dm, const CategoryScheme& scheme, CategoryTree* tree) {
    const int id = tree->CurrentId();
    if (id == 0) throw Refusal("请选择要修改的分类");
    const auto save = [&](const Row& fields) { ChangeCategory(dm, scheme, id, fields); };
    // The empty `above` keeps the parent's label off the form.
    Tspfl_frm(dm, scheme, LoadCategory(dm, scheme, id), {}, save, tree).ShowModal();
}

void AskToDelete(Tdm& dm, const CategoryScheme& scheme, CategoryTree* tree) {
    CheckCategoryDeletable(dm, scheme, tree->CurrentId());
    if (Confirm(tree, kDeleteQuestion)) DeleteCategory(dm, scheme, tree->CurrentId());
}

}  // namespace

CategoryTree* ShowCategories(Tdm& dm, const CategoryScheme& scheme, CategoryTree* tree) {
    // Compares addresses, so the caller must pass the object that MaterialCategories() returns; a
    // copy would show the ids.
    if (&scheme == &MaterialCategories()) tree->HideIds();
    tree->SetCategories(ListCategories(dm, scheme));
    return tree;
}

Row PresetCategory(const CategoryScheme& scheme, const CategoryTree& tree) {
    if (!IsLeafCurrent(tree)) return {};
    return {{scheme.table + "_id", tree.CurrentId()}, {scheme.table + "_mingcheng", tree.CurrentText()}};
}

QList<CategoryCommand> CategoryCommands(Tdm& dm, const CategoryScheme& scheme, CategoryTree* tree,
                                        Action changed) {
    // The actions outlive this call. They copy `tree` and `changed` but refer to `dm` and
    // `scheme`, which must live as long as the button or menu entry.
    const auto command = [&](auto ask) -> Action {
        return [&dm, &scheme, tree, changed, ask] {
            ask(dm, scheme, tree);
            // Also runs after a cancelled dialog, since `ask` returns normally then.
            ShowCategories(dm, scheme, tree);
            changed();
        };
    };
    return {{"新增分类", command(AskToAdd)},
            {"修改分类", command(AskToChange)},
            {"删除分类", command(AskToDelete)}};
}

Tspfl_frm::Tspfl_frm(Tdm& dm, const CategoryScheme& scheme, const Row& category, const QString& above,
                     std::function<void(const Row&)> save, QWidget* parent)
    : FormDialog("spfl_frm", "商品分类", parent) {
    Form& form = Fields();
    if (!above.isEmpty()) form.Add("所属上层分类：", Named("above", NewLabel(above, "alert")));
    QLineEdit* name = form.Required(form.AddText("mingcheng", "分类名称："));
    // Must come before Load, which can fill only fields that exist.
    if (scheme.rated) AddRates(dm);
    form.Load(category);
    if (category.Has("JiFenBiaoZhun")) points_standard_->SetNumber(category.Number("JiFenBiaoZhun"));
    OnEnter(name, [this] { Submit(); });
    OnAccept([this, name, save] {
        if (name->text().trimmed().isEmpty()) name->setFocus();
        save(Entered());
    });
}

void Tspfl_frm::AddRates(Tdm& dm) {
    Form& form = Fields();
    form.AddNumber("zk", "商品折扣：", "1", NumberShape::Rate().AtMost(1));
    points_standard_ = new NumberEdit("JiFenBiaoZhun");
    points_standard_->SetNumber(0);
    QWidget* standard =
        form.Add("积分标准：", SideBySide({NewLabel("消费"), {points_standard_, 1}, NewLabel("元，积1分")}));
    auto* rule = new RadioGroup(
        "JiFenGuiZe", {"不满一分的消费金额积一份", "不满一分的消费金额不积分", "按消费金额的比例积分"},
        Qt::Vertical);
    // The enum value serves as the index into the three texts above, so their order must follow
    // CategoryPointsRule.
    rule->SetIndex(static_cast<int>(CategoryPointsRule::Drop));
    form.Add({}, rule);

    const QList<QWidget*> points = {form.LabelOf(standard), standard, rule};
    // Reads the setting afresh at each call, so the call after the options command picks up a
    // change.
    const auto enable = [&dm, points] {
        for (QWidget* part : points)
            part->setEnabled(dm.ini.ReadInt("sjsz", "JiFenFangShi") == kPointsByCategory);
    };
    enable();
    AddButton("修改积分方式", [this, &dm, enable] {
        dm.Run(Command::SystemOptions, this);
        enable();
    });
}

Row Tspfl_frm::Entered() {
    Row fields = Fields().Entered();
    // Stays null unless the scheme is rated; the row then has no JiFenBiaoZhun at all.
    return points_standard_ ? fields.Set("JiFenBiaoZhun", points_standard_->Checked()) : fields;
}

CategoryPicker::CategoryPicker(Tdm& dm, const CategoryScheme& scheme, const QString& name, QWidget* parent)
    : FormDialog(name, "商品分类列表", parent),
      tree_(Add(ShowCategories(dm, scheme, new CategoryTree("tree")), 1)) {
    // A double click submits, so it must not open or close a branch as well.
    tree_->setExpandsOnDoubleClick(false);
    Connect(tree_, &CategoryTree::doubleClicked, this, [this] { Submit(); });
    OnEnter(tree_, [this] { Submit(); });
    OnAccept([this] {
        if (!IsLeafCurrent(*tree_)) throw Refusal(kNoLeafCategory);
    });
    resize(340, 480);
}

std::optional<Row> CategoryPicker::Pick() {
    if (!ShowModal()) return std::nullopt;
    return Row{{"id", tree_->CurrentId()}, {"mingcheng", tree_->CurrentText()}};
}

Tspfl_list_frm::Tspfl_list_frm(Tdm& dm, QWidget* parent)
    : CategoryPicker(dm, DishPickerCategories(), "spfl_list_frm", parent) {
    auto* menu = new QMenu(this);
    // Nothing is left for `changed` to do: the command has already refilled the tree, and there is
    // no item list here.
    for (const auto& [text, run] : CategoryCommands(dm, DishPickerCategories(), tree_, [] {}))
        AddAction(menu, text, run);
    tree_->SetPopup(menu);
}

}  // namespace mensaro
