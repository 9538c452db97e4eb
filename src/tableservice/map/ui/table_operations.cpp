// The main window's commands for parties that book ahead, move, merge, split and leave.
#include "tableservice/bills/bill_lines.h"
#include "tableservice/bills/table_changes.h"
#include "tableservice/bills/ui/merge_dialogs.h"
#include "tableservice/bills/ui/party_dialog.h"
#include "tableservice/bills/ui/table_change_dialogs.h"
#include "tableservice/map/ui/main_window.h"
#include "tableservice/ordering/ui/ordering_window.h"
#include "tableservice/reservations/reserved_dishes.h"
#include "tableservice/reservations/ui/arrival_dialog.h"
#include "tableservice/reservations/ui/reservation_list.h"
#include "tableservice/takeaway/ui/takeaway_window.h"

namespace mensaro {

// Each item gets a right and an action. The action works on the table that OnTable hands it on the
// click, while shown serves the last three lines alone, which decide what the menu offers.
void TMain_frm::AddTableOperations(const TZYClass& shown, const ItemAdder& add) {
    // The map is reloaded after a refusal too: it may have been stale.
    const auto item = [&](const QString& text, Right right, TableAction action) {
        // Holds this and action by value: the handler may run after this function has returned,
        // when references to item's parameters would dangle.
        return add(text, OnTable(right, [this, action](const TZYClass& table) {
                       Guarded(this, [&] { action(table); });
                       BroadcastRefresh();
                   }));
    };
    item("合并账单", Right::MergeBills, [this](const TZYClass& table) {
        // One of the two numbers is zero. A table with zdh 12 and hbzdh 0 passes {12, 0}; with
        // hbzdh 5 it passes {0, 5}, so the dialog starts from the group and not from the single
        // bill.
        Thbzd_frm(dm_, {table.hbzdh == 0 ? table.zdh : 0, table.hbzdh}, this).ShowModal();
    });
    item("拆分账单", Right::SplitBill,
         [this](const TZYClass& table) { Tcfzd_frm(dm_, table.zdh, this).ShowModal(); });
    QAction* state = item("台位状态", Right::TableState, [this](const TZYClass& table) {
        // Tested again although the item may be greyed out below: that went by shown, this by the
        // table the action is given.
        if (!IsIdleState(table.zhuangtai)) throw Refusal("开单，和预订 不能更换状态");
        Tchange_state_frm(dm_, table, this).ShowModal();
    });
    item("更换台位", Right::ChangeTable, [this](const TZYClass& table) {
        if (!table.IsOpen()) throw Refusal("请选择正在消费的台位，进行换台");
        Tghtw_frm(dm_, table, this).ShowModal();
    });
    item("取消开单", Right::CancelOpening,
         [this](const TZYClass& table) { FailingAs("取消开单失败", [&] { CancelOpening(dm_, table); }); });
    QAction* dishes =
        item("预订菜品", Right::None, [this](const TZYClass& table) { OfferReservedDishes(table); });
    QAction* leave = item("客户离店", Right::None,
                          [this](const TZYClass& table) { LeaveTable(dm_, table, windowTitle()); });
    item("修改开单信息", Right::ModifyOpening, [this](const TZYClass& table) {
        if (!table.HasBill()) throw Refusal("请选择开单的台位进行修改");
        Txgtw_xg_frm(dm_, table, this).ShowModal();
    });

    // This item stays visible but greyed out, while the next two disappear where they do not
    // apply.
    state->setEnabled(IsIdleState(shown.zhuangtai));
    dishes->setVisible(shown.IsOpen() && shown.tsdc != 0);
    // The count comes last, so it is asked for an open table in a merged group alone. With one
    // party present the item is hidden, with two it shows.
    leave->setVisible(shown.IsOpen() && shown.hbzdh != 0 && CountPartiesPresent(dm_, shown.hbzdh) > 1);
}

void TMain_frm::MergeAnyBills() {
    dm_.Require(Right::MergeBills);
    // The map is refreshed when the dialog reports success; the split below refreshes however its
    // dialog ends.
    if (Thbzd_frm(dm_, {}, this).ShowModal()) BroadcastRefresh();
}

void TMain_frm::SplitAnyBill() {
    dm_.Require(Right::SplitBill);
    // Works without a focused table too: a default TZYClass then supplies the number.
    Tcfzd_frm(dm_, map_.Focused().value_or(TZYClass()).zdh, this).ShowModal();
    BroadcastRefresh();
}

void TMain_frm::OpenTablesForParty() {
    dm_.Require(Right::OpenTable);
    Tkaitai_duodan_frm dialog(dm_, map_.Focused().value_or(TZYClass()).leixing, ordering_->WarehouseId(),
                              this);
    if (dialog.ShowModal()) Welcome(dialog.Party(), this);
}

void TMain_frm::ShowTakeaway(const QString& caption) {
    TwaiMai_frm counter(dm_, this);
    if (!caption.isEmpty()) counter.setWindowTitle(caption);
    counter.ShowModal();
}

void TMain_frm::ShowReservations() {
    dm_.Require(Right::Reservations);
    // The list calls this back for an arriving party and passes itself as parent, so the arrival
    // dialog and its errors open over the list and not behind it.
    const auto arrive = [this](int id, QWidget* list) { OpenReservedTables(id, list); };
    Tkhyd_frm(dm_, arrive, this).ShowModal();
    BroadcastRefresh();
}

void TMain_frm::OpenReservedTables(int reservation_id, QWidget* parent) {
    // Comes before the dialog, so that a busy kitchen queue stops the arrival before a table is
    // opened.
    kitchen_.RequireIdle();
    Tyd_kaitai_frm dialog(dm_, reservation_id, ordering_->WarehouseId(), parent);
    const bool arrived = dialog.ShowModal();
    // A copy, since the rows of the reserved dishes are added to it below.
    SeatedParty party = dialog.Party();
    if (const Tyd_xzxf_frm* dishes = dialog.DishesToServe(); arrived && dishes) {
        // Guarded by itself, so that a failure over the dishes does not undo the welcome: the
        // party keeps the kitchen rows it had, and Welcome still runs.
        Guarded(parent, [&] {
            party.kitchen_rows << ServeReservedDishes(dm_, reservation_id, dishes->Lines(),
                                                      dishes->WarehouseId());
        });
    }
    Welcome(party, parent);
}

void TMain_frm::OfferReservedDishes(const TZYClass& table) {
    // The menu item was shown for an earlier look at the table; if the party or its reservation
    // has gone since, nothing happens.
    if (!table.IsOpen() || table.tsdc == 0) return;
    Tyd_xzxf_frm dishes(dm_, Tyd_xzxf_frm::Use::Standalone, this);
    dishes.Load(table.tsdc, {{{"zy_id", table.id}, {"zbianhao", table.zbianhao}}});
    if (!dishes.ShowModal()) return;
    kitchen_.Append(ServeReservedDishes(dm_, table.tsdc, dishes.Lines(), dishes.WarehouseId()));
    kitchen_.Flush();
}

// The common end of both ways to seat a party. The rows are queued and the map refreshed before
// the flush, which is guarded so that a failure there cannot swallow the party's warnings.
void TMain_frm::Welcome(const SeatedParty& party, QWidget* parent) {
    kitchen_.Append(party.kitchen_rows);
    BroadcastRefresh();
    Guarded(parent, [this] { kitchen_.Flush(); });
    for (const QString& warning : party.warnings) ShowError(parent, warning);
}

}  // namespace mensaro
