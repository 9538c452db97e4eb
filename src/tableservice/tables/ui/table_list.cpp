/*
 * Shows the category tree beside the tables of the chosen category and opens the dialogs that
 * change either. The tree's current id steers the window: it selects the rows, presets the
 * category of a new table and names the category to change or delete. A click on a discount offers
 * to copy it to the rows below.
 */
#include "tableservice/tables/ui/table_list.h"

#include "tableservice/tables/dining_tables.h"
#include "tableservice/tables/table_categories.h"
#include "tableservice/tables/ui/table_dialogs.h"

namespace mensaro {
namespace {

Columns TableColumns() {
    return {TextColumn("zbianhao", "编号"),      TextColumn("mingcheng", "台位别名"),
            TextColumn("leixing", "台位类型"),   MoneyColumn("danjia", "台位费用"),
            MoneyColumn("zdxf", "台位最低消费"), TextColumn("yg_mingcheng", "负责员工"),
            NumberColumn("zhekou", "折扣")};
}

}  // namespace

Tzy_frm::Tzy_frm(Tdm& dm, QWidget* parent)
    : ListWindow(dm, "zy_frm", "资源设置", TableColumns(), parent), dm_(dm), discount_menu_(new QMenu(this)) {
    tree_ = AddTree(SideBySide({
        NewButton("新增分类", {}, [this] { EditCategory(0, {}); }),
        NewButton("修改分类", {},
                  [this] { EditCategory(ChosenCategory("请选择要修改的分类"), tree_->CurrentName()); }),
        NewButton("删除分类", {}, [this] { DeleteCategory(); }),
    }));
    AddCommand("新增", "add", [this] { AddTables(false); });
    SetDefaultCommand(AddRowCommand("修改", "edit", [this](const Row& table) {
        // Asked before the dialog opens, so that a user without the right does not fill it in for
        // nothing.
        dm_.Require(Right::ModifyDiningTable);
        Tzy_cz_frm(dm_, table, this).ShowModal();
    }));
    AddRowCommand("删除", "delete", [this](const Row& table) {
        dm_.Require(Right::DeleteDiningTable);
        // Checked before the question, so that nobody confirms a deletion that is bound to be
        // refused.
        CheckDiningTableIsUnused(dm_, table.Id());
        if (Confirm(this, kDeleteQuestion)) DeleteDiningTable(dm_, table.Id());
    });
    AddCommand("批量新增", "copy", [this] { AddTables(true); });
    AddGridCommands([this] { dm_.Require(Right::ExportDiningTables); });
    Connect(Grid().View(), &QTableView::clicked, this,
            [this](const QModelIndex& cell) { OfferDiscountBelow(cell); });
    LoadTableCategoryTree();
    // The id is read inside the function, so a later load follows the tree's choice at that time.
    ShowRows([this] { return ListDiningTables(dm_, tree_->CurrentId()); });
}

void Tzy_frm::LoadTableCategoryTree() {
    tree_->SetCategories(ListTableCategories(dm_), "台位分类");
    Reload();
}

void Tzy_frm::AddTables(bool batch) {
    Tzy_cz_frm dialog(dm_, {{"zyfl_id", tree_->CurrentId()}}, this);
    dialog.SetBatchMode(batch);
    dialog.ShowModal();
}

int Tzy_frm::ChosenCategory(const QString& complaint) const {
    // The id 0 stands for all tables and is no row of zyfl, so it can be neither renamed nor
    // deleted.
    if (tree_->CurrentId() == 0) throw Refusal(complaint);
    return tree_->CurrentId();
}

void Tzy_frm::EditCategory(int id, const QString& name) {
    Tzyfl_frm dialog(dm_, id, this);
    dialog.SetPresetName(name);
    if (dialog.ShowModal()) LoadTableCategoryTree();
}

void Tzy_frm::DeleteCategory() {
    const int id = ChosenCategory("请选择要删除的分类");
    // Spares the user the question for a category in use; DeleteTableCategory repeats the check in
    // its transaction.
    CheckTableCategoryIsEmpty(dm_, id);
    if (!Confirm(this, kDeleteQuestion)) return;
    DeleteTableCategory(dm_, id);
    LoadTableCategoryTree();
}

void Tzy_frm::OfferDiscountBelow(const QModelIndex& cell) {
    if (Grid().AllColumns()[cell.column()].field != "zhekou") return;
    const Rows shown = Grid().ShownRows();
    const Value discount = shown[cell.row()]["zhekou"];
    // The rows after the clicked one, in the order shown: with five rows and a click on index 2,
    // these are indexes 3 and 4. The ids are taken now, so the menu entry changes the tables that
    // were below at the click.
    const QList<int> below = Ints(shown.mid(cell.row() + 1), "id");

    // The menu is reused, and without this the entries of earlier clicks would pile up.
    discount_menu_->clear();
    discount_menu_->addAction("以下全部设置为：")->setEnabled(false);
    AddAction(discount_menu_, discount.Text(), [this, discount, below] {
        dm_.Require(Right::ModifyDiningTable);
        if (discount.IsNull()) throw Refusal("请选择正确的折扣");
        SetTableDiscounts(dm_, below, discount.Number());
        Reload();
    });
    const QTableView* view = Grid().View();
    discount_menu_->popup(view->viewport()->mapToGlobal(view->visualRect(cell).center()));
}

}  // namespace mensaro
