// Putting the dishes of a reservation on the bills of its tables.
#pragma once

#include "tableservice/kitchen/kitchen_row.h"

namespace mensaro {

// One line for each dish and table, by table; `tables` have zy_id and zbianhao. A line has khydsp_id, sp_id,
// sp_mingcheng, sp_danwei, sp_danjia, sp_shuliang, sp_sfjkc, sp_sfdb, zy_id, zy_mingcheng, and in zsl what
// remains of the dish, or NULL.
Rows LoadReservedDishes(Tdm& dm, int reservation_id, const Rows& tables, int warehouse_id);
// A package line's parts as they were reserved: rows of sp with shuliang for one package, and zsl.
Rows PartsOfReservedDish(Tdm& dm, const Row& line, int warehouse_id);

// The dishes of which the lines together need more than remains, and the packages that contain them.
QSet<int> ShortItemIds(Tdm& dm, const Rows& lines, int warehouse_id);
// Refuses when anything is short, or a line's quantity is not above 0.
void CheckReservedStock(Tdm& dm, const Rows& lines, int warehouse_id);

// All lines or none, and only once. Returns the rows to queue for the kitchen.
KitchenRows ServeReservedDishes(Tdm& dm, int reservation_id, const Rows& lines, int warehouse_id);

}  // namespace mensaro
