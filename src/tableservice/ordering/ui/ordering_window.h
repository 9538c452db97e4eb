// The window in which dishes are ordered onto a table's bill.
#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/window.h"
#include "tableservice/map/dining_table.h"
#include "tableservice/ordering/ui/dish_picker.h"

namespace mensaro {

// It lives for the whole run. Each dish is written at once; confirming keeps the lines of the visit, and any
// other way out takes them back.
class Txzxf_frm : public Window {
public:
    Txzxf_frm(Tdm& dm, KitchenQueue& kitchen, Action on_lines_changed, QWidget* parent);

    // Shows the window for that table's bill, whatever the map does meanwhile, and prints what was kept.
    void Visit(const TZYClass& table);
    // The warehouse chosen here, which also supplies the free goods; 0 when the shop has none.
    int WarehouseId();

private:
    QWidget* NewVisitPanel();
    // Passes a copy of the visit's current line if there is one, and reloads.
    Action OnLine(Right right, std::function<void(const Row&)> action);

    void WriteLine(const Row& dish, NewOrderLine line);
    void Modify(const Row& line);
    void Delete(const Row& line);
    void TakeBackVisit();
    void ReloadVisit();
    // Another till may have moved the guests to another table meanwhile.
    void ShowTable();
    void ShowTable(const TZYClass& table);

    Tdm& dm_;
    KitchenQueue& kitchen_;
    const Action on_lines_changed_;
    int bill_id_ = 0;
    QMap<int, double> ydanjia_;  // the visit's lines, each with the price it was written at

    ChoiceBox* cbbck_;
    QLabel* heading_;
    DataGrid* visit_;
    DishPicker* picker_;
};

}  // namespace mensaro
