// What the dishes sold should have used of the raw materials, and the stocktaking that closes such a period.
#pragma once

#include "stock/categories.h"

namespace mensaro {

// One row for each book stock. `shuliang` is what should be left: the book stock less the theoretical use.
Rows ListMaterialStock(Tdm& dm, const CategoryFilter& category = {}, const QString& search = {});

// The figures of one moment, waiting for the counts.
struct StocktakingSheet {
    Rows dishes;     // sold since the last stocktaking: sp_id, mingcheng, danwei, shuliang
    Rows materials;  // ycl_id, mingcheng, danwei, shuliang, lilunshiyong, lilunshengyu, and the count
                     // shijishengyu

    // The newest rows behind the figures. Later ones wait for the next stocktaking.
    int last_line = 0;
    int last_part = 0;
    int last_stocktaking = 0;
};

// The dishes of a table that is still eating would be counted as used before they are cooked.
void RequireNoOpenTable(Tdm& dm);
// Each count starts as the theoretical remainder.
StocktakingSheet PrepareStocktaking(Tdm& dm);
// Records the sheet, makes its counts the book stock and marks its order lines as counted. What was bought
// or returned since the sheet was prepared comes on top of the counts. Returns the id.
int SaveStocktaking(Tdm& dm, const StocktakingSheet& sheet, const QString& remark);

// All columns of ycl_pdz.
Rows ListStocktakings(Tdm& dm, const DayRange& days);
StocktakingSheet LoadStocktaking(Tdm& dm, int id);

}  // namespace mensaro
