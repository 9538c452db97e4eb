/*
 * Builds the two grids that the edit window and its pickers share, and removes a table together
 * with its dishes. An edit handler gets the changed row and either throws a Refusal or writes the
 * value back as a number. Dishes belong to tables through zy_id.
 */
#include "tableservice/reservations/ui/reservation_grids.h"

#include "platform/error.h"
#include "tableservice/bills/open_bill.h"

namespace mensaro {

DataGrid* NewReservedTableGrid(const Rows& tables) {
    auto* grid =
        new DataGrid("tables_chosen", {TextColumn("zy_leixing", "台位类型").Footer("合计："),
                                       TextColumn("zy_mingcheng", "台位号"),
                                       MoneyColumn("ydjine", "预定押金").Editable().Sum(),
                                       NumberColumn("rs", "预到人数", GuestsShape()).Editable().Sum()});
    // Only a negative deposit is refused here. Negative persons pass, and the edit window asks
    // about them when saving.
    grid->OnEdit([](Row& table, const QString&) {
        if (table.Number("ydjine") < 0) throw Refusal("押金不能小于零");
        table.Set("ydjine", table.Number("ydjine")).Set("rs", table.Int("rs"));
    });
    grid->SetRows(tables);
    return grid;
}

DataGrid* NewReservedDishGrid(const Rows& dishes) {
    // In cents, as it is stored, so that the total is the sum of the lines shown.
    const auto amount = [](const Row& dish) {
        // For example 1.25 * 0.333 = 0.41625 becomes 0.42, so two such lines total 0.84; rounding
        // only the sum would give 0.83.
        return RoundTo(dish.Number("danjia") * dish.Number("shuliang"));
    };
    auto* grid = new DataGrid(
        "dishes_chosen",
        {TextColumn("zy_mingcheng", "台位号").Footer("合计："), TextColumn("sp_mingcheng", "商品名称"),
         TextColumn("sp_danwei", "商品单位"), MoneyColumn("danjia", "单价").Editable(),
         NumberColumn("shuliang", "数量", NumberShape::Quantity().Positive()).Editable().Sum(),
         MoneyColumn("jine", "金额").Computed(amount).Sum()});
    grid->OnEdit([](Row& dish, const QString& field) {
        // Looks at the edited field alone; a price of 0 is allowed.
        if (dish.Number(field) < 0) throw Refusal("数量和单价不能小于零");
        dish.Set(field, dish.Number(field));
    });
    grid->SetRows(dishes);
    return grid;
}

void RemoveReservedTable(DataGrid& tables, Rows& dishes) {
    const std::optional<Row> table = tables.Current();
    if (!table) return;
    // Dishes meant for every table have zy_id 0 and therefore stay.
    dishes.removeIf([&](const Row& dish) { return dish.Int("zy_id") == table->Int("zy_id"); });
    tables.Remove(tables.CurrentIndex());
}

}  // namespace mensaro
