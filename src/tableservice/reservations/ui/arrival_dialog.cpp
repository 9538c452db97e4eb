/*
 * Seats a reservation whose guests have arrived. One dialog shows the customer's data, an editable
 * grid of the tables and, embedded below it, the reserved dishes. Load fills all three from the
 * database and runs again after the reservation has been edited. On OK the stock is checked if
 * dishes are to be served, and only then are the tables opened; the result waits in party_ for the
 * caller, who also asks DishesToServe what is left to do.
 */
#include "tableservice/reservations/ui/arrival_dialog.h"

#include <QStyledItemDelegate>

#include "core/ui/choices.h"
#include "tableservice/bills/open_bill.h"
#include "tableservice/reservations/reserved_dishes.h"
#include "tableservice/reservations/ui/reservation_editor.h"

namespace mensaro {
namespace {

// Position of yg_id in the column list of NewSeatingGrid, counted from 0: leixing is 0, rs is 5,
// yg_id is 6. It must follow any change to that list, or the delegate ends up on another column.
constexpr int kWaiterColumn = 6;

// Edits a cell that shows an employee's name and holds the id.
class EmployeeDelegate : public QStyledItemDelegate {
public:
    EmployeeDelegate(QList<TYGClass> employees, DataGrid* grid)
        : QStyledItemDelegate(grid), employees_(std::move(employees)) {}

    QString displayText(const QVariant& id, const QLocale&) const override {
        // An id that is not among the employees shows as an empty cell.
        const auto found = std::ranges::find(employees_, id.toInt(), &TYGClass::id);
        return found == employees_.end() ? QString() : found->mingcheng;
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* box = new ChoiceBox("yg_id");
        box->setParent(parent);
        box->SetItems(employees_);
        return box;
    }

    void setEditorData(QWidget* editor, const QModelIndex& cell) const override {
        static_cast<ChoiceBox*>(editor)->SelectId(cell.data(Qt::EditRole).toInt());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& cell) const override {
        model->setData(cell, QString::number(static_cast<ChoiceBox*>(editor)->CurrentId()));
    }

private:
    const QList<TYGClass> employees_;
};

DataGrid* NewSeatingGrid(Tdm& dm) {
    auto* grid = new DataGrid(
        "seating",
        {TextColumn("leixing", "台位类型"), TextColumn("zbianhao", "台位编号"),
         MoneyColumn("danjia", "台位费用"), MoneyColumn("zdxf", "最低消费"),
         MoneyColumn("ydjine", "预付金额"), NumberColumn("rs", "顾客人数", GuestsShape()).Editable(),
         TextColumn("yg_id", "负责员工").Editable(), TextColumn("zhuangtai", "台位状态")});
    // The default-constructed TYGClass is one more choice after the employees. A view does not own
    // its delegates, so the grid is made the parent.
    grid->View()->setItemDelegateForColumn(kWaiterColumn,
                                           new EmployeeDelegate(EmployeeChoices(dm) << TYGClass(), grid));
    // Adds to the triggers the grid already has: a click on a selected cell now opens its editor
    // too.
    grid->View()->setEditTriggers(grid->View()->editTriggers() | QTableView::SelectedClicked);
    grid->OnEdit([](Row& table, const QString&) { table.Set("rs", table.Int("rs")); });
    return grid;
}

}  // namespace

Tyd_kaitai_frm::Tyd_kaitai_frm(Tdm& dm, int reservation_id, int warehouse_id, QWidget* parent)
    : FormDialog("yd_kaitai_frm", "预订开台", parent, 3), dm_(dm), reservation_id_(reservation_id) {
    for (const auto& [name, label] : {std::pair{"xingming", "客户姓名："},
                                      {"dianhua", "联系电话："},
                                      {"shouji", "联系手机："},
                                      {"ydsj", "预抵时间："},
                                      {"qxsj", "取消时间："},
                                      {"beizhu", "备注："}}) {
        Fields().AddText(name, label)->setReadOnly(true);
    }
    tables_ = Add(NewSeatingGrid(dm), 2);
    tables_->setFocus();
    dishes_ = new Tyd_xzxf_frm(dm, Tyd_xzxf_frm::Use::Embedded, this);
    dish_group_ = Add(Titled("预订商品", dishes_), 4);
    serve_ = Add(NewCheckBox("chk_yd_xzxf", "同时新增预订商品", dm.ini.ReadBool("ydkt", "xzsp")));
    OnClick(serve_, [this] { dm_.ini.Write("ydkt", "xzsp", serve_->isChecked()); });

    // After an accepted change Load replaces all rows, so persons and waiters entered here before
    // are read anew.
    AddButton("修改预订", [this] {
        if (Tkhydtw_frm(dm_, reservation_id_, Tkhydtw_frm::Mode::Edit, this).ShowModal()) Load();
    });
    // If the cancelling throws, reject() is not reached and the dialog stays.
    AddButton("取消预订", [this] {
        CancelReservation(dm_, reservation_id_);
        reject();
    });
    // The order matters: an open cell editor is finished first so that AllRows has its value, and
    // the stock is checked before seating so that a shortage leaves the tables unopened. The
    // dishes come out of the warehouse chosen in their own part, not out of `warehouse_id`.
    OnAccept([this, warehouse_id] {
        tables_->FinishEditing();
        if (DishesToServe()) CheckReservedStock(dm_, dishes_->Lines(), dishes_->WarehouseId());
        party_ = SeatReservation(dm_, reservation_id_, tables_->AllRows(), warehouse_id);
    });
    Load();
    // Load has decided by now whether the dishes are hidden. isHidden() is asked because
    // isVisible() is false for a child until its window is shown.
    resize(940, dish_group_->isHidden() ? 380 : 660);
}

void Tyd_kaitai_frm::Load() {
    const Reservation reservation = LoadReservation(dm_, reservation_id_);
    const auto minute = [](const QDateTime& time) { return time.toString("yyyy-MM-dd HH:mm"); };
    Fields().Load(reservation.customer.With(
        {{"ydsj", minute(reservation.span.ydriqi)}, {"qxsj", minute(reservation.span.qxriqi)}}));
    tables_->SetRows(ArrivalTables(dm_, reservation_id_));
    // The tables can be opened even when the dishes cannot be listed.
    const bool listed = Guarded(this, [this] { dishes_->Load(reservation_id_, tables_->AllRows()); });
    // With nothing to list, or a failed listing, the check box goes too, and DishesToServe then
    // returns null.
    for (QWidget* part : QList<QWidget*>{dish_group_, serve_})
        part->setVisible(listed && !dishes_->Lines().isEmpty());
}

// The box may be hidden and still be checked from the stored setting, so both are asked.
const Tyd_xzxf_frm* Tyd_kaitai_frm::DishesToServe() const {
    return !serve_->isHidden() && serve_->isChecked() ? dishes_ : nullptr;
}

}  // namespace mensaro
