/*
 * Shows the cooked dishes with the recipe of the current one below, and lets the user add, change
 * and delete recipe lines. The recipe grid follows the dish grid through CurrentChanged, and is
 * read again after a deletion. The picker works on one dish, whose id it keeps, and reloads its
 * chosen list from the database after its own changes. One small number dialog serves both the
 * estimated cost and the quantity of a line; the caller passes in what saving means.
 */
#include "stock/materials/ui/recipe_window.h"

#include "core/ui/choices.h"
#include "stock/materials/materials.h"
#include "stock/materials/recipes.h"
#include "stock/materials/ui/material_list.h"
#include "stock/menu/dishes.h"

namespace mensaro {
namespace {

Columns DishColumns() {
    return {TextColumn("zbianhao", "编号"),       TextColumn("mingcheng", "名称"),
            TextColumn("pinyin", "拼音"),         TextColumn("danwei", "单位"),
            TextColumn("spfl_mingcheng", "分类"), MoneyColumn("danjia", "售价"),
            NumberColumn("avgprice", "预估成本")};
}

Columns MaterialAnd(const Columns& more) {
    return Columns{TextColumn("zbianhao", "编号"), TextColumn("mingcheng", "原材料名称"),
                   TextColumn("pinyin", "简拼"), TextColumn("danwei", "单位")} +
           more;
}

// Without a current line nothing is asked and nothing happens. The caller isn't told whether a
// line was deleted, so both callers simply reload afterwards.
void AskToDeleteLine(Tdm& dm, DataGrid& recipe) {
    const std::optional<Row> line = recipe.Current();
    if (line && Confirm(&recipe, kDeleteQuestion)) DeleteRecipeLine(dm, line->Id());
}

}  // namespace

Tsp2ycl_frm::Tsp2ycl_frm(Tdm& dm, QWidget* parent)
    : ListWindow(dm, "sp2ycl_frm", "菜品配料", DishColumns(), parent) {
    Bar().AddField({}, NewLabel("请先选择某菜品，再点击："));
    AddRowCommand("增加菜品配料", "add",
                  [this, &dm](const Row& dish) { Txzycl_list_frm(dm, dish, this).ShowModal(); });
    Bar()
        .AddField({}, NewLabel("注：选择一个菜品，然后点击“增加菜品配料”来选择原材料。", "hint"))
        ->setWordWrap(false);
    CategoryTree* tree = BuildCategoryTree(dm, AddTree());
    Grid().OnActivate([this, &dm] {
        const Row dish = *Grid().Current();
        // Holds `dish` by reference, which works because ShowModal returns before this function
        // ends. A dialog that stayed open longer would need a copy.
        const auto save = [&](double cost) { SetEstimatedCost(dm, dish.Id(), cost); };
        if (Txgycl_sl_frm(dish.Number("avgprice"), save, this, "修改预估成本", "预估成本").ShowModal())
            Reload();
    });
    // Connects the recipe to the dish grid before that grid gets its source of rows, so that no
    // change of the current row goes unheard.
    AddRecipe(dm);
    ShowRows([&dm, tree] { return ListCookedDishes(dm, {tree->CategoryIdList()}); });
}

void Tsp2ycl_frm::AddRecipe(Tdm& dm) {
    auto* bar = Add(new CommandBar);
    QLabel* name = bar->AddField({}, Named("dish", NewLabel({}, "heading")));
    auto* recipe = Add(
        new DataGrid("recipe",
                     MaterialAnd({TextColumn("yclfl_mingcheng", "原材料类型"), MoneyColumn("jinjia", "进价"),
                                  NumberColumn("sl", "成分数量"), NumberColumn("xjjine", "小计").Sum()})),
        1);
    // With no current dish an empty Row stands in: the heading goes blank and the recipe is
    // emptied without a query.
    const auto show = [this, &dm, name, recipe] {
        const Row dish = Grid().Current().value_or(Row());
        name->setText(dish.Optional("mingcheng").Text());
        recipe->SetRows(dish.IsEmpty() ? Rows() : ListRecipe(dm, dish.Id()));
    };
    Connect(&Grid(), &DataGrid::CurrentChanged, this, show);
    bar->AddStretch();
    // Deleting a line leaves the current dish as it is, so no CurrentChanged can be relied on and
    // the recipe is refreshed by hand. `show` is copied into the handler because the local one
    // ends with AddRecipe.
    bar->AddButton("删除配料", "delete", [&dm, recipe, show] {
        AskToDeleteLine(dm, *recipe);
        show();
    });
}

Txzycl_list_frm::Txzycl_list_frm(Tdm& dm, const Row& dish, QWidget* parent)
    : ItemPicker(dm,
                 {.name = "xzycl_list_frm",
                  .caption = "新增原材料",
                  .offered_title = "待选原材料",
                  .offered = OfferedMaterialColumns(),
                  .chosen_title = dish.Text("mingcheng"),
                  .chosen = MaterialAnd({NumberColumn("sl", "成分数量")}),
                  .categories = &MaterialCategories(),
                  .quantity = RecipeNumberShape()},
                 parent),
      dish_id_(dish.Id()) {
    quantity_->SetEmptyMeans(0);  // a line of 0 stands until its quantity is changed
    // Another material starts again at 1, so a quantity typed for the previous one is not carried
    // over to it.
    Connect(offered_, &DataGrid::CurrentChanged, this, [this] { quantity_->SetNumber(1); });
    AddButton("删除", [this] {
        AskToDeleteLine(dm_, *chosen_);
        ReloadRecipe();
    });
    AddButton("修改数量", [this] {
        const std::optional<Row> line = chosen_->Current();
        if (!line) return;
        // The line's id goes with the save, so the change reaches this line even if the same
        // material stood in several. Unlike adding, which accepts an empty field as 0, the dialog
        // demands a number above zero.
        const auto save = [&](double quantity) { SetRecipeQuantity(dm_, line->Id(), quantity); };
        if (Txgycl_sl_frm(line->Number("sl"), save, this).ShowModal()) ReloadRecipe();
    });
    AddButton("关闭", [this] { accept(); });
    ReloadRecipe();
    OfferRows([&dm](const CategoryFilter& category, const QString& search) {
        return ListMaterials(dm, category, search);
    });
}

// Writes first and then reads the whole recipe back, so the chosen list shows what is stored. A
// number refused by CheckedNumber leaves both the recipe and the list unchanged.
void Txzycl_list_frm::AddItem(const Row& material) {
    AddRecipeLine(dm_, dish_id_, material.Id(), quantity_->CheckedNumber());
    ReloadRecipe();
}

void Txzycl_list_frm::ReloadRecipe() {
    chosen_->SetRows(ListRecipe(dm_, dish_id_));
}

Txgycl_sl_frm::Txgycl_sl_frm(double number, std::function<void(double)> save, QWidget* parent,
                             const QString& caption, const QString& label)
    : FormDialog("xgycl_sl_frm", caption, parent) {
    // Rounded before formatting, so that the starting text has the precision recipes use and isn't
    // a longer number than the field's shape is meant for.
    NumberEdit* edit = Fields().Add(
        label, NewUnsignedEdit("edtshuliang", FormatNumber(RoundForRecipe(number)), RecipeNumberShape()));
    // With the old number selected, typing replaces it at once, and Enter submits without a click.
    edit->selectAll();
    OnEnter(edit, [this] { Submit(); });
    OnAccept([edit, save] { save(edit->CheckedNumber(kAboveZeroRefusal)); });
}

}  // namespace mensaro
