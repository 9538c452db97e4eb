/*
 * Shows the reserved dishes with what remains of each in the chosen warehouse, as a dialog of its
 * own or inside another one. Load remembers the reservation and its tables, so that another
 * warehouse can load the same lines again. Every edit and every change of the current line goes
 * through ShowLine, which works out the shortages and the package parts anew.
 */
#include "tableservice/reservations/ui/reserved_dish_window.h"

#include <QKeyEvent>

#include "core/ui/choices.h"
#include "platform/ui/command_bar.h"
#include "tableservice/ordering/ui/dish_dialogs.h"
#include "tableservice/reservations/reserved_dishes.h"

namespace mensaro {
namespace {

Columns LineColumns() {
    const auto amount = [](const Row& line) { return line.Number("sp_danjia") * line.Number("sp_shuliang"); };
    return {TextColumn("zy_mingcheng", "台位"),
            TextColumn("sp_mingcheng", "预订商品"),
            TextColumn("sp_danwei", "单位"),
            MoneyColumn("sp_danjia", "单价").Editable(),
            NumberColumn("sp_shuliang", "数量", NumberShape::Quantity().Positive()).Editable(),
            MoneyColumn("jine", "金额").Computed(amount),
            NumberColumn("zsl", "剩余数量"),
            CheckColumn("sp_sfjkc", "是否计库存"),
            CheckColumn("sp_sfdb", "是否打包")};
}

}  // namespace

// The first warehouse is taken if none is set. part_group_ wraps parts_, so parts_ has to be
// declared before it.
Tyd_xzxf_frm::Tyd_xzxf_frm(Tdm& dm, Use use, QWidget* parent)
    : FormDialog("yd_xzxf_frm", "预订商品信息", parent),
      dm_(dm),
      use_(use),
      warehouse_(FillWarehouseCombo(dm, new ChoiceBox("cbbck"))->ChooseFirstIfNone()),
      lines_(new DataGrid("lines", LineColumns())),
      parts_(new DataGrid("parts", PackagePartColumns())),
      part_group_(Titled("打包商品明细", parts_)) {
    auto* bar = Add(new CommandBar);
    bar->AddField("出库仓库：", warehouse_);
    bar->AddButton("删除商品", "delete", [this] { lines_->Remove(lines_->CurrentIndex()); });
    Add(lines_, 3);
    Add(part_group_, 2)->hide();

    // Goes by dish and not by line: if a dish is short, all its lines are coloured.
    lines_->SetRowColors([this](const Row& line) {
        return short_item_ids_.contains(line.Int("sp_id")) ? RowColors{colors::kAlert} : RowColors{};
    });
    // activated comes only from the user's choice, not from one made in code. Loading again
    // discards edits to the lines.
    Connect(warehouse_, &QComboBox::activated, this, [this] { Load(reservation_id_, tables_); });
    Connect(lines_, &DataGrid::CurrentChanged, this, [this] { ShowLine(); });
    Connect(lines_, &DataGrid::Edited, this, [this] { ShowLine(); });

    // Qt::Widget makes the dialog an ordinary child instead of a window. No check is attached in
    // this case; the surrounding dialog makes it on its own OK.
    if (use == Use::Embedded) {
        setWindowFlags(Qt::Widget);
        layout()->setContentsMargins({});
    } else {
        OnAccept([this] { CheckReservedStock(dm_, Lines(), WarehouseId()); });
        resize(800, 560);
    }
}

void Tyd_xzxf_frm::Load(int reservation_id, const Rows& tables) {
    reservation_id_ = reservation_id;
    tables_ = tables;
    const Rows lines = LoadReservedDishes(dm_, reservation_id, tables, WarehouseId());
    // A missing warehouse matters only if there are dishes, so a reservation without dishes loads
    // even then.
    if (WarehouseId() == 0 && !lines.isEmpty()) throw Refusal("请添加仓库信息");
    lines_->SetRows(lines);
}

Rows Tyd_xzxf_frm::Lines() const {
    lines_->FinishEditing();
    return lines_->AllRows();
}

void Tyd_xzxf_frm::ShowLine() {
    // Counted over all lines: with 5 left, two lines of 3 need 6, and both are marked.
    short_item_ids_ = ShortItemIds(dm_, lines_->AllRows(), WarehouseId());
    // The colours depend on short_item_ids_, which the grid's model does not know about, so the
    // repaint is asked for here.
    lines_->View()->viewport()->update();
    const std::optional<Row> line = lines_->Current();
    parts_->SetRows(line ? PartsOfReservedDish(dm_, *line, WarehouseId()) : Rows());
    part_group_->setVisible(use_ == Use::Standalone && !parts_->IsEmpty());
}

// Embedded, Esc and Enter are the surrounding dialog's.
void Tyd_xzxf_frm::keyPressEvent(QKeyEvent* event) {
    // An ignored key event passes on to the parent widget; handled here, Esc would close just this
    // part.
    use_ == Use::Embedded ? event->ignore() : FormDialog::keyPressEvent(event);
}

}  // namespace mensaro
