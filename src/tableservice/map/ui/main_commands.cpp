// The main window's buttons, menus and keys.
#include <QToolButton>

#include "core/till_devices.h"
#include "platform/report/ui/preview_window.h"
#include "platform/ui/messages.h"
#include "tableservice/bills/bill_lines.h"
#include "tableservice/bills/party.h"
#include "tableservice/bills/ui/open_table_dialog.h"
#include "tableservice/map/member_lookup.h"
#include "tableservice/map/ui/main_window.h"
#include "tableservice/map/ui/table_map_view.h"
#include "tableservice/ordering/ui/ordering_window.h"

namespace mensaro {
namespace {

constexpr char kNotFound[] = "未找到相应的记录";

QToolButton* AddHubButton(QWidget* bar, const QString& text, const QString& icon, Action action) {
    auto* button = Named(text, new QToolButton);
    button->setText(text);
    button->setIcon(Icon(icon, Qt::white));
    button->setIconSize({28, 28});
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // AddHubMenu passes an empty action and connects its own click afterwards, since its menu
    // needs the finished button as parent.
    if (action) OnClick(button, std::move(action));
    // Goes through click(), so Enter does whatever is connected to the button, including a menu
    // connected later.
    OnEnter(button, [button] { button->click(); });
    bar->layout()->addWidget(button);
    return button;
}

QMenu* AddHubMenu(QWidget* bar, const QString& text, const QString& icon) {
    QToolButton* button = AddHubButton(bar, text, icon, {});
    auto* menu = new QMenu(button);
    OnClick(button, [button, menu] { menu->popup(button->mapToGlobal(button->rect().bottomLeft())); });
    return menu;
}

// Throws instead of returning a result, so a table command that calls it first goes no further
// without a bill.
void RequireBill(const TZYClass& table) {
    if (!table.HasBill()) throw Refusal("请选择开单的台位");
}

}  // namespace

QWidget* TMain_frm::NewHubBar() {
    auto* bar = Named("hub", new QFrame);
    (new QHBoxLayout(bar))->setContentsMargins(4, 4, 4, 4);
    bar->layout()->setSpacing(2);
    // Whatever the window was for, it may have changed tables, categories or bills.
    const auto run = [this](Command command) {
        // A command that returns true is announced to the other tills, and BroadcastRefresh
        // reloads this map as well. After false only this map is reloaded.
        return [this, command] { dm_.Run(command, this) ? BroadcastRefresh() : LoadTableMap(); };
    };

    AddHubButton(bar, "预订管理", "calendar", [this] { ShowReservations(); });
    QMenu* bills = AddHubMenu(bar, "帐单管理", "bill");
    AddAction(bills, "帐单管理", run(Command::SettledBills));
    AddAction(bills, "挂帐管理", run(Command::CreditBills));
    AddAction(bills, "合并帐单", [this] { MergeAnyBills(); });
    AddAction(bills, "拆分帐单", [this] { SplitAnyBill(); });
    AddHubButton(bar, "沽清管理", "dish", run(Command::SoldOut));
    AddHubButton(bar, "多台开单", "users", [this] { OpenTablesForParty(); });
    AddHubButton(bar, "外卖", "goods", [this] { ShowTakeaway(windowTitle()); });
    AddHubButton(bar, "会员管理", "card", run(Command::MemberHub));
    AddHubButton(bar, "翻台统计", "dining-table", run(Command::TableUse));
    AddHubButton(bar, "经营统计", "chart", run(Command::StatisticsHub));
    AddHubButton(bar, "基础数据", "database", run(Command::BasicDataHub));
    AddHubButton(bar, "系统设置", "settings", run(Command::SettingsHub));
    AddHubButton(bar, "交班", "swap", run(Command::Handover));
    AddHubButton(bar, "关于", "info", run(Command::About));
    return bar;
}

void TMain_frm::ShowTablePopup(const QPoint& position) {
    // A table must have the focus here. The map view asks for this menu only over a cell or while
    // a table is focused.
    const TZYClass table = *map_.Focused();
    auto* menu = new QMenu(this);
    // Not on closing: the chosen item's dialogs run while the menu is still on the stack.
    for (QMenu* earlier : findChildren<QMenu*>("table_popup")) earlier->deleteLater();
    // Named only after the search above, which would otherwise find the new menu too and delete
    // it.
    menu->setObjectName("table_popup");
    // A reload may take the table off a filtered map while the menu is open; no other table takes its place.
    const auto add = [this, menu, id = table.id](const QString& text, Action action) {
        // The id is captured rather than the table, so the item is tied to the table it was opened
        // for while its action works on that table's current data.
        return AddAction(menu, text, [this, id, action] {
            if (map_.Focused() && map_.Focused()->id == id) action();
        });
    };

    // The enabled states are those of the moment the menu opened. OpenTable, OrderDishes and
    // RunOnBill test the table again when an item is chosen.
    add("开单", [this] { OpenTable(); })->setEnabled(!table.IsOpen());
    add("新增消费", [this] { OrderDishes(); })->setEnabled(table.IsOpen());
    add("结账", [this] { RunOnBill(Command::Checkout); })->setEnabled(table.IsOpen());
    add("结账单预打印", [this] { RunOnBill(Command::PrePrintBill); });
    menu->addSeparator();
    AddTableOperations(table, add);
    menu->addSeparator();
    AddModeItem(menu, "当前未打印台位 （F5返回）", MapMode::Unprinted);
    AddModeItem(menu, "当前在用台位 （F5返回）", MapMode::InUse);
    menu->popup(position);
}

void TMain_frm::AddModeItem(QMenu* menu, const QString& text, MapMode mode) {
    const bool on = map_.mode == mode;
    // Choosing the ticked mode again leads back to all tables, so each item works as a switch.
    QAction* item = AddAction(menu, text, [this, mode, on] { ShowMode(on ? MapMode::AllTables : mode); });
    item->setCheckable(true);
    item->setChecked(on);
}

void TMain_frm::AddKeys() {
    // Wraps an action so that a code in the quick box first chooses its table. An unknown code
    // drops the action, and an empty box leaves the focused table as the target.
    const auto on_typed_table = [this](Action action) {
        return [this, action] {
            if (ChooseTypedTable()) action();
        };
    };
    const auto in_box = [this] { return focusWidget() == quick_box_; };
    // Limits an action to the moments when the quick box has both the keyboard and some text.
    // Elsewhere in the window the key does nothing.
    const auto with_text = [this, in_box](Action action) {
        return [this, in_box, action] {
            if (in_box() && !quick_box_->text().isEmpty()) action();
        };
    };
    const Action checkout = on_typed_table([this] { RunOnBill(Command::Checkout); });

    OnKey(Qt::Key_F1, on_typed_table([this] { OpenTable(); }));
    OnKey(Qt::Key_F2, on_typed_table([this] { OrderDishes(); }));
    OnKey(Qt::Key_F3, checkout);
    OnKey(Qt::Key_F4, [this] { ShowTypedMember(); });
    OnKey(Qt::Key_F5, [this] { ShowMode(MapMode::AllTables); });
    OnKey(Qt::Key_F6, [this] { quick_box_->setFocus(); });
    OnKey(Qt::Key_F7, on_typed_table([this] { PreviewBill(); }));
    OnKey(Qt::Key_F10, [this] { ShowTakeaway(); });
    OnKey(Qt::Key_F11, [this] { OpenCashDrawer(dm_); });
    // The first Escape goes back to the quick box; only one pressed inside it asks to leave the
    // program.
    OnKey(Qt::Key_Escape, [this, in_box] { in_box() ? reject() : quick_box_->setFocus(); });

    // Return and the keypad's Enter are different keys in Qt, so both are bound.
    OnKey(Qt::CTRL | Qt::Key_Return, with_text(checkout));
    OnKey(Qt::CTRL | Qt::Key_Enter, with_text(checkout));
    // with_text must be the outer wrapper. ChooseTypedTable empties the box when it finds the
    // table, so a test for text made after it would fail and the action would not run.
    OnEnter(quick_box_, with_text(on_typed_table([this] {
                map_view_->ScrollToTop(map_.FocusIndex());
                ActivateTable();
            })));
    OnKeyPress(quick_box_, Qt::Key_Up, [this] { map_view_->setFocus(); });
    OnKeyPress(quick_box_, Qt::Key_F8, [this] { link_.SendTestMessage(); });
    OnKeyPress(quick_box_, Qt::Key_F9, with_text([this] {
                   link_.SendNotice(dm_.LoginUser.name, quick_box_->text());
                   quick_box_->clear();
               }));
}

void TMain_frm::ShowMode(MapMode mode) {
    map_.mode = mode;
    LoadTableMap();
}

Action TMain_frm::OnTable(Right right, TableAction action) {
    // Builds the action without running it. The methods below call the result at once, which is
    // the () after their OnTable(...).
    return [this, right, action] {
        // Tested outside the try, so a missing right passes straight to the caller without a
        // reload.
        dm_.Require(right);
        const std::optional<TZYClass> table = map_.Focused();
        if (!table) return;
        try {
            // The action gets a copy, which stays valid when the action itself reloads the map, as
            // RunOnBill does.
            action(*table);
        } catch (const Error&) {
            // The command may have found the table changed by another till: the map shows it as it is now,
            // behind the message. A failure to reload leaves the first message to be shown.
            try {
                LoadTableMap();
            } catch (const Error&) {
            }
            throw;
        }
    };
}

bool TMain_frm::ChooseTypedTable() {
    if (quick_box_->text().isEmpty()) return true;
    const int index = map_.FindTableByCode(quick_box_->text());
    if (index < 0) {
        AnswerInQuickBox(kNotFound);
        return false;
    }
    // Emptied here because Choose leads to ShowFocusedBill, which leaves text alone that the user
    // has typed.
    quick_box_->clear();
    map_view_->Choose(index);
    return true;
}

void TMain_frm::AnswerInQuickBox(const QString& text) {
    // setText also resets the box's modified flag. ShowFocusedBill relies on that to tell an
    // answer from typed text. The selection lets the next key replace the answer.
    quick_box_->setText(text);
    quick_box_->selectAll();
}

void TMain_frm::ActivateTable() {
    const std::optional<TZYClass> table = map_.Focused();
    // A table out of service is passed over without a message here, whereas OpenTable refuses it
    // with one.
    if (!table || table->zhuangtai == table_state::kOutOfService) return;
    if (table->zhuangtai == table_state::kCleaning) {
        FinishCleaning(dm_, table->id);
        BroadcastRefresh();
    } else {
        // Enter or a double click takes the next step for the table: an open one gets dishes, any
        // other is opened, and one being cleaned has been dealt with above.
        table->IsOpen() ? OrderDishes() : OpenTable();
    }
}

void TMain_frm::OpenTable() {
    OnTable(Right::OpenTable, [this](const TZYClass& table) {
        if (table.IsOpen() || table.zhuangtai == table_state::kOutOfService)
            throw Refusal("请选择空闲的台位");
        // A reserved table is opened through its reservation, so the whole reservation is handled
        // rather than this table alone.
        if (table.zhuangtai == table_state::kReserved) return OpenReservedTables(table.ydid, this);
        // The tests above look at the focused table, but guests are seated at the whole selection.
        const QList<TZYClass> tables = map_.SelectedTables();
        const Seating seating = SeatGuests(dm_, tables, table.yg_id, this);
        // Bills and table_taken are tested separately, so bills that were opened are still
        // welcomed when a table turned out to be taken.
        if (!seating.bill_ids.isEmpty())
            Welcome(GiveFreeGoods(dm_, seating.bill_ids, ordering_->WarehouseId()), this);
        if (seating.table_taken) {
            ShowError(this, TableTaken().Text(), "开单失败");
            ShowMode(MapMode::AllTables);
        }
        // Ordering follows at once only for a single table with a single bill, and only if the
        // setting is on. Three selected tables leave the cashier on the map.
        if (tables.size() == 1 && seating.bill_ids.size() == 1 && dm_.ini.ReadBool("PrintMain", "kdhdc")) {
            // Fetched again, because the copy in table dates from before the bill was opened.
            ordering_->Visit(GetTable(dm_, table.id));
        }
    })();
}

void TMain_frm::OrderDishes() {
    OnTable(Right::Order, [this](const TZYClass& table) {
        RequireBill(table);
        ordering_->Visit(table);
    })();
}

void TMain_frm::RunOnBill(Command command) {
    OnTable(Right::Checkout, [this, command](const TZYClass& table) {
        RequireBill(table);
        // The bill is passed on by its number from the copied table. The reload afterwards does
        // not depend on what the command returns.
        dm_.Run(command, this, {{"xs_id", table.zdh}});
        LoadTableMap();
    })();
}

void TMain_frm::ShowTypedMember() {
    if (quick_box_->text().isEmpty()) return;
    const int member = MemberIdByCardOrPhone(dm_, quick_box_->text());
    // 0 stands for no match. The answer replaces the typed number, while after a match the number
    // stays, selected for the next entry.
    if (member == 0) return AnswerInQuickBox(kNotFound);
    quick_box_->selectAll();
    dm_.Run(Command::MemberDetail, this, {{"id", member}});
}

void TMain_frm::PreviewBill() {
    const std::optional<TZYClass> table = map_.Focused();
    // Without a focused table, a bill or any lines, no preview opens and no message appears. Lines
    // that are not empty also prove that table holds a value, which the next line relies on.
    const Rows lines = table && table->HasBill() ? LinesOfBill(dm_, table->zdh) : Rows();
    if (!lines.isEmpty()) PreviewReport(dm_, BillPreviewReport(dm_, *table, lines), this);
}

}  // namespace mensaro
