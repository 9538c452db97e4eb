/*
 * Edits today's quantities next to the cooked dishes. Typed and filled-down changes both pass
 * through NoteEdit into edited_, keyed by dish id, and Save writes just those. Since loading
 * replaces the rows, the loader and reject() first call OfferToSave, which saves or drops what is
 * outstanding.
 */
#include "stock/menu/ui/sold_out_window.h"

#include "core/ui/choices.h"
#include "stock/menu/day_limits.h"
#include "stock/menu/dishes.h"

namespace mensaro {
namespace {

constexpr char kFillColumn[] = "fill";

Columns LimitColumns() {
    return {TextColumn("zbianhao", "编号").Footer("合计"),
            TextColumn("spfl_mingcheng", "类别"),
            TextColumn("mingcheng", "名称").Count(),
            TextColumn("pinyin", "拼音"),
            TextColumn("danwei", "单位"),
            NumberColumn("shuliang", "数量").Editable().MayBeEmpty().Sum(),  // empty: no limit
            TextColumn(kFillColumn, "向下填充").Computed([](const Row&) { return "…"; })};
}

Rows WithLimits(Rows dishes, const QHash<int, double>& limits) {
    // A dish without a limit gets a null value, not 0, because 0 means sold out.
    for (Row& dish : dishes) dish.Set("shuliang", limits.contains(dish.Id()) ? limits[dish.Id()] : Value());
    return dishes;
}

}  // namespace

Tsp_gq_frm::Tsp_gq_frm(Tdm& dm, QWidget* parent)
    : ListWindow(dm, "sp_gq_frm", "商品沽清", LimitColumns(), parent), dm_(dm) {
    Bar().AddField({},
                   NewLabel("此处设置的商品沽清数量，仅当天有效，次日如有沽清商品，需要重新设置！", "alert"));
    QLineEdit* search = AddSearch("查询条件：");
    CategoryTree* tree = BuildCategoryTree(dm, AddTree());
    Add(NewLabel(
        "数量为空代表没有数量限制，有数量代表今天能销售的数量，0代表已经销售空，不能销售。 当天有效。",
        "hint"));
    AddFillMenu();
    Connect(&Grid(), &DataGrid::Edited, this, [this](int index) { NoteEdit(index); });

    MakePrimary(AddButton("确定", [this] {
        Save();
        // Comes up only after a successful save, as a failure leaves the handler before it. Yes
        // reloads the list, no closes the window.
        Confirm(this, "沽清数量已经设置完成，是否继续操作，点否将退出？") ? Reload() : accept();
    }));
    AddButton("取消", [this] { reject(); });
    ShowRows([this, tree, search] {
        // Runs before each load, so a new category or search cannot silently discard edits. At the
        // first load edited_ is empty and nothing is asked.
        OfferToSave();
        return WithLimits(ListCookedDishes(dm_, {tree->CategoryIdList()}, search->text()), DayLimits(dm_));
    });
}

void Tsp_gq_frm::reject() {
    // If saving fails, the window stays open with the edits still noted.
    if (Guarded(this, [this] { OfferToSave(); })) ListWindow::reject();
}

void Tsp_gq_frm::AddFillMenu() {
    auto* menu = new QMenu(this);
    menu->addAction("以下全部设置为：")->setEnabled(false);
    QAction* fill = AddAction(menu, {}, [this] { FillDown(); });
    Connect(menu, &QMenu::aboutToShow, this, [this, fill] {
        // Takes in a quantity still being typed, so that the entry names the value that will be
        // filled in.
        Grid().FinishEditing();
        const Value quantity = Grid().Current().value_or(Row()).Optional("shuliang");
        fill->setText(quantity.IsNull() ? "（空）" : quantity.Text());
    });
    Grid().SetPopup(menu);
    Connect(Grid().View(), &QTableView::clicked, this, [this, menu](const QModelIndex& cell) {
        const QTableView* view = Grid().View();
        if (Grid().AllColumns()[cell.column()].field != kFillColumn) return;
        menu->popup(view->viewport()->mapToGlobal(view->visualRect(cell).bottomLeft()));
    });
}

void Tsp_gq_frm::FillDown() {
    const Value quantity = Grid().Current().value_or(Row()).Optional("shuliang");
    // An empty quantity cannot be filled down, so limits are removed one row at a time.
    if (quantity.IsNull()) throw Refusal("请设置数量");
    const QList<int> ids = Ints(Grid().AllRows(), "id");
    // Filling follows the order on screen and starts below the current row: from row 2 it begins
    // at row 3. Replace and NoteEdit count in AllRows, which can be ordered otherwise, hence the
    // lookup by id.
    for (Row& dish : Grid().ShownRows().mid(Grid().View()->currentIndex().row() + 1)) {
        const int index = ids.indexOf(dish.Id());
        Grid().Replace(index, dish.Set("shuliang", quantity));
        NoteEdit(index);
    }
}

void Tsp_gq_frm::NoteEdit(int index) {
    const Row& dish = Grid().AllRows()[index];
    // An emptied cell is noted as nullopt, which differs from 0 and from a dish that was not
    // touched. A later edit of the same dish replaces the earlier one.
    edited_[dish.Id()] = dish.IsNull("shuliang") ? std::nullopt : std::optional(dish.Number("shuliang"));
}

void Tsp_gq_frm::OfferToSave() {
    // Closes an open cell editor first, so that its value counts as an edit as well.
    Grid().FinishEditing();
    if (!edited_.isEmpty() && Confirm(this, "是否保存当前更改")) Save();
    edited_.clear();
}

void Tsp_gq_frm::Save() {
    Grid().FinishEditing();
    // If this throws, edited_ is not cleared and the edits can be saved again.
    FailingAs("添加失败", [this] { SaveDayLimits(dm_, edited_); });
    edited_.clear();
}

}  // namespace mensaro
