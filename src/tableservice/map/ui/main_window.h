// The window that the cashier faces all day: hub buttons, table map, the chosen bill and the quick box.
#pragma once

#include <QLineEdit>

#include "platform/ui/window.h"
#include "tableservice/kitchen/kitchen_queue.h"
#include "tableservice/map/table_map.h"
#include "tableservice/map/terminal_link.h"

namespace mensaro {

class BillPanel;
class CategoryButtons;
class TableMapView;
class Txzxf_frm;
struct SeatedParty;

// main_window.cpp holds the frame and its life; main_commands.cpp the buttons, menus and keys;
// table_operations.cpp the commands for parties.
class TMain_frm : public Window {
public:
    TMain_frm(Tdm& dm, QWidget* parent);
    ~TMain_frm() override;

    void LoadTableMap();
    // Never throws: what it announces has been committed.
    void BroadcastRefresh();
    const TerminalLink& Link() const { return link_; }

    // Asks, backs up, and ends the program.
    void reject() override;

private:
    using TableAction = std::function<void(const TZYClass&)>;
    using ItemAdder = std::function<QAction*(const QString& text, Action action)>;

    QWidget* NewBottomBar();
    void BindLink();
    void Start();
    void ShowFocusedBill();
    void RestartWhenIdle(const QString& message);

    QWidget* NewHubBar();
    void ShowTablePopup(const QPoint& position);
    void AddModeItem(QMenu* menu, const QString& text, MapMode mode);
    void AddKeys();
    void ShowMode(MapMode mode);
    // Tests the right, then passes a copy of the focused table. With an empty map it does nothing.
    Action OnTable(Right right, TableAction action);

    // False when the quick box holds a code that no table on the map has.
    bool ChooseTypedTable();
    void AnswerInQuickBox(const QString& text);
    void ActivateTable();
    void OpenTable();
    void OrderDishes();
    void RunOnBill(Command command);
    void ShowTypedMember();
    void PreviewBill();

    void AddTableOperations(const TZYClass& shown, const ItemAdder& add);
    void MergeAnyBills();
    void SplitAnyBill();
    void OpenTablesForParty();
    void ShowTakeaway(const QString& caption = {});
    void ShowReservations();
    void OpenReservedTables(int reservation_id, QWidget* parent);
    void OfferReservedDishes(const TZYClass& table);
    // Tells the other tills and the kitchen that the party sits.
    void Welcome(const SeatedParty& party, QWidget* parent);

    Tdm& dm_;
    TableMap map_;
    KitchenQueue kitchen_;
    TerminalLink link_;
    QString bind_failure_;
    bool restarting_ = false;
    const CommandBinding earlier_broadcast_;

    CategoryButtons* categories_;
    TableMapView* map_view_;
    BillPanel* bill_;
    QLineEdit* quick_box_;
    Txzxf_frm* ordering_;
};

}  // namespace mensaro
