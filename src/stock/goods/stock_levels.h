// What is on hand, summed over the stock lots.
#pragma once

#include "stock/categories.h"

namespace mensaro {

// One row for each item that has a lot which is not empty: sp_id, zsl, kcjine (its value) and the item's
// names. The warehouse 0 is all of them.
Rows ListGoodsStock(Tdm& dm, int ck_id, const QString& search = {});
// Every item that is counted in stock, with `zsl`: NULL when it has no lot in that warehouse.
Rows ListCountedGoods(Tdm& dm, int ck_id, const CategoryFilter& category, const QString& search);

// The lots of an item in a warehouse that have the same cost, to two decimals.
struct StockPriceGroup {
    double jinjia = 0;
    double shuliang = 0;
};

// Cheapest first.
QList<StockPriceGroup> StockPriceGroups(Tdm& dm, int sp_id, int ck_id);
// The row of sp.
std::optional<Row> FindGoodsItem(Tdm& dm, int sp_id);

}  // namespace mensaro
