/*
 * Lists the dishes of the tree's current category and starts the dialogs that add, change and copy
 * them. Rows are fetched with Category() and searched_, so a new filter is a new searched_
 * followed by a reload. Dish and package dialogs are run through Edit, which reloads the tree
 * afterwards. The same window also serves other windows for choosing a dish, and then activating a
 * row accepts it.
 */
#include "stock/menu/ui/dish_list.h"

#include "stock/goods/ui/correction_dialog.h"
#include "stock/menu/dishes.h"
#include "stock/menu/ui/dish_dialog.h"
#include "stock/menu/ui/package_dialog.h"

namespace mensaro {
namespace {

Columns DishColumns() {
    return {TextColumn("zbianhao", "编号").Footer("合计："),
            TextColumn("mingcheng", "名称").Count(),
            TextColumn("pinyin", "拼音"),
            TextColumn("danwei", "单位"),
            TextColumn("spfl_mingcheng", "分类"),
            MoneyColumn("danjia", "售价"),
            MoneyColumn("avgprice", "成本价"),
            MoneyColumn("hyjia", "会员价"),
            CheckColumn("sfjkc", "是否计库存"),
            CheckColumn("sfzdxf", "不包含在最低消费里"),
            CheckColumn("sfdb", "是否是打包商品"),
            CheckColumn("sfdz", "是否允许打折"),
            CheckColumn("IsJiFen", "是否积分"),
            CheckColumn("IsFanQuan", "是否返劵"),
            CheckColumn("IsTingYong", "是否停用")};
}

}  // namespace

Tsp_frm::Tsp_frm(Tdm& dm, ListUse use, QWidget* parent)
    : CategorisedList(dm, DishListCategories(), "sp_frm", "商品信息", DishColumns(), parent) {
    AddDishCommands(use);
    AddMenuCommands();
    AddDishSearch();
    AddTreeMenu();
    Add(NewLabel("注：先增加商品分类，再点击某分类，增加该分类下属的具体商品。", "hint"));
    // The lambda reads category and search text afresh at each load, so neither has to be passed
    // along.
    ShowRows([this] { return ListDishes(dm_, Category(), searched_); });
}

// Gives nullopt when the list is cancelled, and also when it is accepted without a current row.
std::optional<Row> Tsp_frm::Pick(Tdm& dm, QWidget* parent) {
    Tsp_frm list(dm, ListUse::Pick, parent);
    return list.ShowModal() ? list.Grid().Current() : std::nullopt;
}

void Tsp_frm::AddDishCommands(ListUse use) {
    AddCommand("新增", "add", [this] {
        // After a saved dish the search text is dropped, since it could keep the new dish out of
        // the list. A cancelled dialog leaves the filter alone.
        if (Edit(Tsp_cz_frm(dm_, NewItem(), Tsp_cz_frm::Mode::Edit, this))) searched_.clear();
    });
    QPushButton* modify = AddRowCommand("修改", "edit", [this](const Row& listed) {
        dm_.Require(Right::ModifyDish);
        // The dialog works on a freshly loaded dish, because the listed row may be older than what
        // is stored. Its sfdb flag decides between the package dialog and that for single dishes.
        const Row dish = LoadDish(dm_, listed.Id());
        dish.Flag("sfdb") ? Edit(Tdbsp_frm(dm_, dish, Tdbsp_frm::Mode::Edit, this))
                          : Edit(Tsp_cz_frm(dm_, dish, Tsp_cz_frm::Mode::Edit, this));
    });
    AddRowCommand("删除", "delete", [this](const Row& dish) {
        dm_.Require(Right::DeleteDish);
        // Right and deletability are checked before the question, so nobody confirms a deletion
        // that is then refused.
        CheckDishDeletable(dm_, dish.Id());
        if (Confirm(this, kDeleteQuestion)) DeleteDish(dm_, dish.Id());
    });
    AddCommand("新增打包商品", "goods", [this] {
        if (Edit(Tdbsp_frm(dm_, NewItem(), Tdbsp_frm::Mode::Edit, this))) searched_.clear();
    });
    // When choosing, activating a row takes it; otherwise changing the dish is the default
    // command.
    use == ListUse::Pick ? Grid().OnActivate([this] { accept(); }) : SetDefaultCommand(modify);
}

void Tsp_frm::AddMenuCommands() {
    QAction* copy = AddMenuRowCommand("复制套餐", [this](const Row& package) {
        Edit(Tdbsp_frm(dm_, package, Tdbsp_frm::Mode::Copy, this));
    });
    // Copying is offered only while the current row is a package. In an empty list the empty Row
    // stands in, whose missing flag hides the entry.
    Connect(&Grid(), &DataGrid::CurrentChanged, this,
            [this, copy] { copy->setVisible(Grid().Current().value_or(Row()).Optional("sfdb").Flag()); });
    AddGridCommands([this] { dm_.Require(Right::ExportDishes); });
    AddMenuRowCommand("盘点期初库存", [this](const Row& item) {
        dm_.Require(Right::OpeningStock);
        if (!item.Flag("sfjkc")) throw Refusal("请选择商品为计库存的商品");
        Tkcpd_py_frm(dm_, item.Id(), 0, this).ShowModal();
    });
}

// The field is emptied for the next search, while the list stays as it was filtered.
void Tsp_frm::AddDishSearch() {
    Bar().AddStretch();
    QLineEdit* search = Bar().AddField({}, NewEdit("search"));
    search->setPlaceholderText("编号/名称/拼音");
    // Also runs when the category changes. As the field was emptied by the search before, clicking
    // a category after a search for 汤 sets searched_ to empty and shows the whole category; text
    // typed but not yet searched for is applied to the new category.
    const auto filter = [this, search] {
        searched_ = search->text();
        search->clear();
        Reload();
    };
    Bar().AddButton("查找", "search", filter);
    OnEnter(search, filter);
    Grid().SteerFrom(search);
    // Cuts every connection made so far from this signal to this window, so that a category change
    // loads the list once, through filter. A handler that should stay must be connected after this
    // line.
    disconnect(tree_, &CategoryTree::CurrentChanged, this, nullptr);
    Connect(tree_, &CategoryTree::CurrentChanged, this, filter);
}

void Tsp_frm::AddTreeMenu() {
    const auto refresh = [this] {
        ReloadTree();
        Reload();
    };
    auto* menu = new QMenu(this);
    AddAction(menu, "启用拖动", [this] { tree_->SetDraggable(true); });
    AddAction(menu, "停用拖动", [this] { tree_->SetDraggable(false); });
    AddAction(menu, "刷新分类", refresh);
    tree_->SetPopup(menu);
    // The move is stored first; refresh then rebuilds tree and list from the stored categories.
    Connect(tree_, &CategoryTree::MoveRequested, this, [this, refresh](int id, int parent_id) {
        MoveCategory(dm_, DishListCategories(), id, parent_id);
        refresh();
    });
}

// The dialog's category picker can change the tree, however the dialog ends.
bool Tsp_frm::Edit(Window&& dialog) {
    const bool saved = dialog.ShowModal();
    ReloadTree();
    return saved;
}

}  // namespace mensaro
