// The bill panel's commands on the current line.
#include "platform/ui/grid_commands.h"
#include "tableservice/bills/bill_lines.h"
#include "tableservice/bills/ui/bill_panel.h"
#include "tableservice/bills/ui/line_panel.h"
#include "tableservice/kitchen/ui/pending_lines_dialog.h"
#include "tableservice/ordering/returns_and_gifts.h"
#include "tableservice/ordering/ui/line_dialogs.h"

namespace mensaro {

// Every button here goes through OnLine, directly or by SetState, and so shares its test of the
// right and its reload.
QWidget* BillPanel::NewLineButtons() {
    auto* panel = new LinePanel(grid_);
    panel->AddButton("上菜", "check", SetState(Right::ServeLine, line_state::kServed));
    panel->AddButton("退菜", "undo", OnLine(Right::ReturnDish, [this](const Row& line) { Return(line); }));
    panel->AddButton("服务员", "user",
                     OnLine(Right::LineEmployee, [this](const Row& line) { SetCommission(line); }));
    panel->AddButton("赠菜", "gift", OnLine(Right::GiveDish, [this](const Row& line) {
                         // Refuses before the dialog opens, so that the cashier does not fill it
                         // in for nothing.
                         CheckGivable(line);
                         if (Tzengcai_frm(dm_, line, this).ShowModal()) dm_.BroadcastRefresh();
                     }));
    return panel;
}

QMenu* BillPanel::NewLineMenu() {
    auto* menu = new QMenu(this);
    AddAction(menu, "设置成即起", SetState(Right::LineState, line_state::kCookNow));
    AddAction(menu, "设置成等叫", SetState(Right::LineState, line_state::kHold));
    AddAction(menu, "设置成已上", SetState(Right::LineState, line_state::kOnTable));

    menu->addSeparator();
    // Builds the three reprint actions, which differ in right and scope. Scope is captured by
    // value because the action outlives this function.
    const auto reprint = [this](Right right, LineScope scope) {
        return OnLine(right,
                      [this, scope](const Row& line) { ReprintToKitchen(dm_, kitchen_, line, scope); });
    };
    AddAction(menu, "补打单个商品到后厨", reprint(Right::ReprintLine, LineScope::Line));
    AddAction(menu, "补打这个分类商品到厨房", reprint(Right::ReprintCategory, LineScope::Category));
    AddAction(menu, "补打整个单子到厨房", reprint(Right::ReprintBill, LineScope::Bill));
    AddAction(menu, "补打退菜单", OnLine(Right::ReturnDish, [this](const Row& line) {
                  // Return prints its slip right after the dish is taken back. This command is for
                  // a slip still owed, and builds it again from the stored line.
                  if (!OwesReturnSlip(dm_, line.Id()))
                      throw Refusal(line.Text("sp_mingcheng") + " 没有未打印的退菜单");
                  PrintReturnSlip(dm_, ReturnSlipOf(dm_, line.Id()));
              }));

    menu->addSeparator();
    // These bypass OnLine: they can run without a current line and change nothing that needs a
    // reload.
    const QList<QAction*> urges = {
        AddAction(menu, "单品催菜", [this] { Urge(Right::UrgeLine, LineScope::Line); }),
        AddAction(menu, "分类催菜", [this] { Urge(Right::UrgeCategory, LineScope::Category); }),
        AddAction(menu, "整单催菜", [this] { Urge(Right::UrgeBill, LineScope::Bill); })};
    // Asked each time the menu opens, as the answer can change during the life of the menu.
    connect(menu, &QMenu::aboutToShow, this, [this, urges] {
        for (QAction* urge : urges) urge->setVisible(CanUrge(dm_));
    });

    menu->addSeparator();
    AddAction(menu, "打印未打印菜品", [this] { PrintPendingLines(); });
    AddAction(menu, "修改不记库存商品数量", OnLine(Right::ModifyLine, [this](const Row& line) {
                  CheckQuantityChangeable(line);
                  // Called by the dialog, which gets the quantity alone stored from the change.
                  // Capturing by reference works because ShowModal returns before `line` goes out
                  // of scope.
                  const auto change = [&](const LineChange& to) {
                      ChangeLineQuantity(dm_, line.Id(), to.shuliang);
                  };
                  if (Txg_xsc_frm(dm_, line, std::nullopt, change, this).ShowModal()) dm_.BroadcastRefresh();
              }));
    AddAction(menu, "保存布局", [this] { SaveGridLayout(dm_, *grid_); });
    return menu;
}

// Wraps a command for a button or menu entry. The right is tested at each click, not when the
// button is made. The action gets a copy because the grid's rows may be replaced while its dialog
// is open. Guarded surrounds the action alone, so the reload also follows a refusal and shows what
// is stored now.
Action BillPanel::OnLine(Right right, LineAction action) {
    return [this, right, action] {
        dm_.Require(right);
        const std::optional<Row> line = grid_->Current();
        if (!line) return;
        Guarded(this, [&] { action(*line); });
        Reload();
    };
}

// The action keeps the bare pointer, so `state` must live as long as the panel, as the constants
// passed here do.
Action BillPanel::SetState(Right right, const char* state) {
    return OnLine(right, [this, state](const Row& line) { SetLineState(dm_, kitchen_, line.Id(), state); });
}

// The dialog calls take_back, which stores the return and fills `slip`; without an accepted dialog
// nothing is printed. The refresh goes out before printing, so the other tills learn of the return
// even when the printer fails.
void BillPanel::Return(const Row& line) {
    CheckReturnable(kitchen_, line);
    ReturnSlip slip;
    const auto take_back = [&](int count, const QString& reason) {
        slip = ReturnDish(dm_, kitchen_, line.Id(), count, reason);
    };
    if (!Ttuicai_frm(dm_, line, take_back, this).ShowModal()) return;
    dm_.BroadcastRefresh();
    PrintReturnSlip(dm_, slip);
}

void BillPanel::SetCommission(const Row& line) {
    if (!line.Flag("sp_tcfs")) throw Refusal("该商品不计算员工提成，不需要指定经办员工");
    // A system line is passed over silently, while a dish without commission is refused above.
    if (!IsSystemLine(line) && Tyg_xgtc_frm(dm_, line, this).ShowModal()) dm_.BroadcastRefresh();
}

void BillPanel::Urge(Right right, LineScope scope) {
    dm_.Require(right);
    if (table_ && table_->IsOpen()) PrintUrgeSlip(dm_, UrgeInfo(dm_, *table_, grid_->Current(), scope));
}

void BillPanel::PrintPendingLines() {
    // Sends what is already queued first, or those lines would be offered again as unprinted.
    kitchen_.Flush();
    // Also guards table_ below: ShowTable gives the grid rows only for a table with a bill.
    if (grid_->IsEmpty()) return;
    const int bill_id = table_->zdh;
    const KitchenRows pending = PendingKitchenRows(dm_, bill_id);
    QList<std::pair<int, int>> seen;
    QList<int> lines;
    for (const KitchenRow& row : pending) {
        // Remembers each line's isprint as the cashier is about to see it.
        seen << std::pair{row.xsc_id, row.isprint};
        lines << row.xsc_id;
    }
    Txsc_print_frm dialog(pending, PrintersOwed(dm_, seen), PartsOwed(dm_, seen),
                          LinesThatMayHavePrinted(dm_, lines), this);
    if (!dialog.ShowModal()) return;

    // Another till may have printed, changed or returned some of them meanwhile: the flush claims only the
    // lines that are still as the cashier saw them.
    const QHash<int, int> chosen = dialog.LinesToPrint();
    KitchenRows rows = PendingKitchenRows(dm_, bill_id);
    rows.removeIf([&](const KitchenRow& row) { return !chosen.contains(row.xsc_id); });
    for (KitchenRow& row : rows) row.isprint = chosen[row.xsc_id];
    kitchen_.Append(rows);
    // Guarded, so that the refresh is sent even if the flush fails.
    Guarded(this, [this] { kitchen_.Flush(); });
    dm_.BroadcastRefresh();
}

}  // namespace mensaro
