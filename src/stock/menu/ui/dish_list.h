// The window in which the menu is kept: categories, dishes and packages.
#pragma once

#include "stock/ui/categorised_list.h"
#include "stock/ui/stock_fields.h"

namespace mensaro {

class Tsp_frm : public CategorisedList {
public:
    Tsp_frm(Tdm& dm, QWidget* parent) : Tsp_frm(dm, ListUse::Edit, parent) {}
    Tsp_frm(Tdm& dm, ListUse use, QWidget* parent);

    // Shows the list for choosing, and returns the chosen row of sp.
    static std::optional<Row> Pick(Tdm& dm, QWidget* parent);

private:
    void AddDishCommands(ListUse use);
    void AddMenuCommands();
    void AddDishSearch();
    void AddTreeMenu();
    bool Edit(Window&& dialog);

    QString searched_;
};

}  // namespace mensaro
