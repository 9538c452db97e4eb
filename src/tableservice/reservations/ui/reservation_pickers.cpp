/*
 * Two windows that add tables or dishes to the draft of a reservation. Activating an entry of the
 * source appends a row to the grid of chosen ones, where it can be edited. The rows go back into
 * the draft when the window finishes, by whatever button. The draft is held by reference, so it
 * must outlive the window.
 */
#include "tableservice/reservations/ui/reservation_pickers.h"

#include "core/ui/choices.h"
#include "platform/ui/command_bar.h"
#include "stock/menu/dishes.h"
#include "tableservice/bills/party.h"
#include "tableservice/bills/ui/table_tree.h"
#include "tableservice/ordering/ui/dish_browser.h"
#include "tableservice/ordering/ui/dish_dialogs.h"
#include "tableservice/reservations/ui/reservation_grids.h"

namespace mensaro {
namespace {

// QDialog emits finished after accept and reject alike, so closing the window does not undo the
// choice. Grid and target are captured by reference and must still exist then.
void CopyOnClose(QDialog& picker, DataGrid& grid, Rows& target) {
    QObject::connect(&picker, &QDialog::finished, &grid, [&] {
        grid.FinishEditing();
        target = grid.AllRows();
    });
}

Columns OtherReservationColumns() {
    return {TextColumn("xingming", "预订客户姓名"), TextColumn("zy_mingcheng", "预选台位"),
            TimeColumn("ydriqi", "预抵时间"), TimeColumn("qxriqi", "预离时间"), TextColumn("beizhu", "备注")};
}

ChoiceBox* NewTableChoice(const Rows& tables) {
    // The id 0 stands for all tables of the reservation and comes first; the others are the zy_id
    // of the tables chosen so far.
    Rows choices = {{{"id", 0}, {"mingcheng", kEveryReservedTable}}};
    for (const Row& table : tables)
        choices << Row{{"id", table["zy_id"]}, {"mingcheng", table["zy_mingcheng"]}};
    auto* box = new ChoiceBox("table");
    box->SetRows(choices);
    return box;
}

}  // namespace

// The taken tables are read once, for the span the draft has now; the window offers no way to
// change it.
Tkhyd_xztw_frm::Tkhyd_xztw_frm(Tdm& dm, Reservation& draft, QWidget* parent)
    : Window("khyd_xztw_frm", "新增台位", parent),
      taken_table_ids_(TakenTableIds(dm, draft.span, draft.id)),
      chosen_(NewReservedTableGrid(draft.tables)) {
    // The labels call IsTaken, which needs taken_table_ids_ and chosen_; both are therefore set in
    // the initializer list.
    auto* tree = new TableTree(AllTables(dm), [this](const Row& table) {
        return table.Text("zbianhao") + (IsTaken(table) ? "(被占用)" : "");
    });
    tree->expandAll();
    auto* others = new DataGrid("others", OtherReservationColumns());
    Add(SideBySide({{Titled("可选台位  双击新增", tree), 2}, {Titled("预订台位", chosen_), 3}}), 2);
    Add(Titled("所选台位有效预订信息（这个台位已经被预订并且现在还有效的信息）", others), 1);
    MakePrimary(AddButton("确定", [this] { accept(); }));

    // Without a current table, as on a category, the list is emptied.
    Connect(tree, &QTreeWidget::itemSelectionChanged, this, [=, &dm, id = draft.id] {
        others->SetRows(tree->CurrentTable() ? ReservationsOfTable(dm, tree->CurrentTable()->Id(), id)
                                             : Rows());
    });
    // IsTaken also counts the tables already chosen here, so activating the same table a second
    // time is refused instead of adding it twice.
    tree->OnActivate([this](const Row& table) {
        if (IsTaken(table)) throw Refusal("该台位已经被占用，不能添加");
        chosen_->Append({{"zy_id", table.Id()},
                         {"zy_mingcheng", table["zbianhao"]},
                         {"zyfl_id", table["zyfl_id"]},
                         {"zy_leixing", table["leixing"]},
                         {"rs", 1},
                         {"ydjine", 0}});
    });
    // The dishes are not shown in this window, so they leave the draft at once, while the tables
    // follow when it closes.
    chosen_->OnActivate([this, &draft] { RemoveReservedTable(*chosen_, draft.dishes); });
    // Which tables are marked as taken depends on chosen_, so the tree is labelled anew when the
    // current row there changes.
    connect(chosen_, &DataGrid::CurrentChanged, tree, &TableTree::Relabel);
    CopyOnClose(*this, *chosen_, draft.tables);
    resize(820, 640);
}

bool Tkhyd_xztw_frm::IsTaken(const Row& table) const {
    // The first list is what the database knows, the second what was chosen here and is not saved
    // yet.
    return taken_table_ids_.contains(table.Id()) || Ints(chosen_->AllRows(), "zy_id").contains(table.Id());
}

Tkhyd_xzsp_frm::Tkhyd_xzsp_frm(Tdm& dm, Reservation& draft, QWidget* parent)
    : Window("khyd_xzsp_frm", "客户预订商品", parent) {
    auto* bar = Add(new CommandBar);
    CategoryTree* tree = BuildCategoryTree(dm, new CategoryTree("tree"));
    auto* menu = new DataGrid(
        "menu", DishChoiceColumns({CheckColumn("sfjkc", "是否计库存"), CheckColumn("sfdb", "是否打包")}));
    DataGrid* chosen = NewReservedDishGrid(draft.dishes);

    QLineEdit* search = bar->AddField("查询条件：", NewEdit("search"));
    // Serves the button, Enter, a change of category and the first filling, so category and search
    // text apply together in each case.
    const auto find = [=, &dm] { menu->SetRows(ListDishes(dm, {tree->CategoryIdList()}, search->text())); };
    bar->AddButton("查找", "search", find);
    QPushButton* parts = bar->AddButton("商品明细", "list", [=, this, &dm] {
        Tdbsp_ckxx_frm(dm, menu->Current()->Text("mingcheng"), menu->Current()->Id(), this).ShowModal();
    });
    bar->AddStretch();
    ChoiceBox* table = bar->AddField("应用台位：", NewTableChoice(draft.tables));
    Add(SideBySide({{tree, 1}, {menu, 4}}), 3);
    Add(chosen, 2);
    MakePrimary(AddButton("确定", [this] { accept(); }));
    search->setFocus();

    OnEnter(search, find);
    Connect(tree, &CategoryTree::CurrentChanged, this, find);
    // The button for the parts shows only while the current dish has sfdb set.
    Connect(menu, &DataGrid::CurrentChanged, this,
            [=] { parts->setVisible(menu->Current() && menu->Current()->Flag("sfdb")); });
    menu->SteerFrom(search);
    // Each activation adds a line of quantity 1, even for a dish already listed. The menu price is
    // just the starting value, and the line gets the table selected at that moment.
    menu->OnActivate([=] {
        const Row dish = *menu->Current();
        chosen->Append({{"sp_id", dish.Id()},
                        {"sp_mingcheng", dish["mingcheng"]},
                        {"sp_danwei", dish["danwei"]},
                        {"sp_sfdb", dish.Int("sfdb")},
                        {"danjia", dish.Number("danjia")},
                        {"shuliang", 1},
                        {"zy_id", table->CurrentId()},
                        {"zy_mingcheng", table->currentText()}});
    });
    CopyOnClose(*this, *chosen, draft.dishes);
    // Comes after the connections, so that the first filling already reaches the handlers.
    find();
    resize(900, 680);
}

}  // namespace mensaro
