// The left side of the main window: the chosen table's lines, their totals, and the commands on them.
#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/look.h"
#include "tableservice/kitchen/kitchen_slips.h"

namespace mensaro {

// bill_panel.cpp shows the bill; line_commands.cpp holds its buttons and its menu.
class BillPanel : public QWidget {
public:
    enum class Display { Update, Keep };  // the customer display

    BillPanel(Tdm& dm, KitchenQueue& kitchen, Action checkout);

    void ShowTable(const std::optional<TZYClass>& table, Display display = Display::Update);
    void Reload() { ShowTable(table_); }

    // The layout is kept under the name of the window, so the panel must be in it by then.
    void RestoreLayout();
    void SaveLayoutQuietly() const;

private:
    using LineAction = std::function<void(const Row&)>;

    void UpdateBillTotals(Display display);

    QWidget* NewLineButtons();
    QMenu* NewLineMenu();
    // Tests the right, passes a copy of the current line if there is one, and reloads.
    Action OnLine(Right right, LineAction action);
    Action SetState(Right right, const char* state);
    void Return(const Row& line);
    void SetCommission(const Row& line);
    void Urge(Right right, LineScope scope);
    void PrintPendingLines();

    Tdm& dm_;
    KitchenQueue& kitchen_;
    std::optional<TZYClass> table_;

    DataGrid* grid_;
    QLabel* lbltw_yg_;
    QLabel* lbltw_mc_;
    QLabel* lblxsc_zsl_;
    QLabel* lblxsc_zje_;
    QLabel* lblZongJinE_;
};

}  // namespace mensaro
