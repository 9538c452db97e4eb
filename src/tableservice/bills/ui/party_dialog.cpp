/*
 * Collects free tables from a tree into a grid and opens them together on accept. Activating a
 * table in the tree asks for its guests and waiter in the opening dialog and adds it as a grid
 * row; activating the row takes it out again. The tree's captions depend on what the grid holds,
 * so a change of the grid's current row makes the tree ask for them again.
 */
#include "tableservice/bills/ui/party_dialog.h"

#include "core/lookups.h"
#include "tableservice/bills/ui/open_table_dialog.h"
#include "tableservice/bills/ui/table_tree.h"

namespace mensaro {
namespace {

Columns PickedColumns() {
    return {TextColumn("zbianhao", "台位编号"),
            TextColumn("leixing", "台位类型"),
            MoneyColumn("danjia", "台位费用"),
            MoneyColumn("zdxf", "最低消费"),
            NumberColumn("rs", "顾客人数", GuestsShape()).Editable(),
            TextColumn("yg_mingcheng", "负责员工")};
}

}  // namespace

Tkaitai_duodan_frm::Tkaitai_duodan_frm(Tdm& dm, const QString& category, int warehouse_id, QWidget* parent)
    : FormDialog("kaitai_duodan_frm", "多台开单", parent),
      dm_(dm),
      picked_(new DataGrid("picked", PickedColumns())) {
    // The tree asks for captions while it is being built, so picked_ must exist by then; the
    // initializer list sees to that.
    auto* tree = Add(
        new TableTree(FreeTables(dm),
                      [this](const Row& table) { return IsPicked(table) ? "↓" : CodeWithCharges(table); }),
        1);
    Add(NewLabel("注：双击台位编号选择到下表。", "hint"));
    Add(picked_, 1);
    QLineEdit* remark = Fields().AddText("bz", "备注：");

    tree->ExpandCategory(category);
    tree->OnActivate([this](const Row& table) { Pick(table); });
    picked_->OnActivate([this] { picked_->Remove(picked_->CurrentIndex()); });
    // A negative guest count becomes 0.
    picked_->OnEdit([](Row& table, const QString&) { table.Set("rs", std::max(table.Int("rs"), 0)); });
    connect(picked_, &DataGrid::CurrentChanged, tree, &TableTree::Relabel);
    OnKey(Qt::Key_F3, [this] { Submit(); });
    OnAccept(
        [=, this] {
            // A guest count still being typed when F3 is pressed has to reach its row before the
            // rows are read.
            picked_->FinishEditing();
            if (picked_->IsEmpty()) {
                StayOpen();
                return reject();
            }
            QList<NewBill> bills;
            for (const Row& table : picked_->AllRows()) {
                bills << NewBill{.zy_id = table.Id(),
                                 .rs = table.Int("rs"),
                                 .yg_id = table.Int("yg_id"),
                                 .bz = remark->text()};
            }
            party_ = OpenSeveralTables(dm_, bills, warehouse_id);
        },
        "确定(F3)", "取消(Esc)");
    resize(640, 640);
}

bool Tkaitai_duodan_frm::IsPicked(const Row& table) const {
    return Ints(picked_->AllRows(), "id").contains(table.Id());
}

void Tkaitai_duodan_frm::Pick(const Row& table) {
    // Without this a table could stand in the grid twice and be sent for two bills.
    if (IsPicked(table)) return;
    const auto add = [&](const NewBill& bill) {
        picked_->Append(table.With({{"rs", bill.rs},
                                    {"yg_id", bill.yg_id},
                                    {"yg_mingcheng", FindEmployee(dm_, bill.yg_id).mingcheng}}));
    };
    // `add` captures by reference, which holds because the modal dialog ends before this method
    // returns.
    Tkaitai_frm(dm_, {GetTable(dm_, table.Id())}, table.Int("yg_id"), Tkaitai_frm::Ask::GuestsAndWaiter, add,
                this)
        .ShowModal();
}

}  // namespace mensaro
