// A reservation's tables and dishes while it is being edited, as the edit window and its pickers show them.
#pragma once

#include "platform/ui/data_grid.h"

namespace mensaro {

// Named "tables_chosen"; deposit and persons can be edited.
DataGrid* NewReservedTableGrid(const Rows& tables);
// Named "dishes_chosen"; price and quantity can be edited.
DataGrid* NewReservedDishGrid(const Rows& dishes);

// Removes the current table, and the dishes that were for it alone.
void RemoveReservedTable(DataGrid& tables, Rows& dishes);

}  // namespace mensaro
