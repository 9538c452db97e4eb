/*
 * Brings the dishes booked with a reservation onto the bills of its tables. LoadReservedDishes
 * spreads them into one line per dish and table, and those lines are what the stock check and
 * ServeReservedDishes take. Set dishes are broken down by PartsOfReservedDish, both for counting
 * stock and for writing. The tsdc of a table ties its bill to the reservation until the dishes are
 * served.
 */
#include "tableservice/reservations/reserved_dishes.h"

#include "stock/menu/day_limits.h"
#include "stock/quantities.h"
#include "tableservice/map/dining_table.h"
#include "tableservice/ordering/order_line.h"

namespace mensaro {
namespace {

Value Remaining(Tdm& dm, int dish_id, bool in_lots, int warehouse_id) {
    // A dish kept in lots is limited by the stock of the given warehouse, any other by its limit
    // for the day.
    if (!in_lots) return DayLimit(dm, dish_id);
    return dm.db.Scalar("select sum(shuliang) from kc where sp_id = ? and ck_id = ?",
                        {dish_id, warehouse_id});
}

// What one portion of the line takes.
Rows ItemsOf(Tdm& dm, const Row& line, int warehouse_id) {
    if (line.Flag("sp_sfdb")) return PartsOfReservedDish(dm, line, warehouse_id);
    // A plain dish counts as one part of itself, so ShortItemIds can treat it like a set.
    return {{{"id", line["sp_id"]},
             {"shuliang", 1},
             {"zsl", Remaining(dm, line.Int("sp_id"), line.Flag("sp_sfjkc"), warehouse_id)}}};
}

int WriteReservedLine(Tdm& dm, int reservation_id, const Row& line, int warehouse_id) {
    const TZYClass table = GetTable(dm, line.Int("zy_id"));
    if (!table.HasBill()) throw Refusal("查找不到消费对应的账单号");
    // tsdc is reset once the dishes are served, so serving them twice is refused, as is a table
    // whose bill belongs to another reservation.
    if (table.tsdc != reservation_id) throw Refusal(table.zbianhao + " 的预订菜品已经上过了");

    NewOrderLine order = {.xs_id = table.zdh,
                          .sp_id = line.Int("sp_id"),
                          .shuliang = line.Number("sp_shuliang"),
                          .danjia = line.Number("sp_danjia"),
                          .ck_id = warehouse_id,
                          .kind = LineKind::Reserved};
    if (line.Flag("sp_sfdb")) {
        // Makes the list present even if no parts are found, which sets the line apart from one
        // for a plain dish.
        order.parts.emplace();
        for (const Row& part : PartsOfReservedDish(dm, line, warehouse_id)) {
            *order.parts << LinePart{.sp_id = part.Id(), .shuliang = part.Number("shuliang")};
        }
    }
    return WriteOrderLine(dm, order);
}

}  // namespace

Rows LoadReservedDishes(Tdm& dm, int reservation_id, const Rows& tables, int warehouse_id) {
    const Rows dishes = dm.db.OpenQuery(
        "select dish.id as khydsp_id, sp_id, sp.mingcheng as sp_mingcheng, sp.danwei as sp_danwei, "
        "dish.danjia as sp_danjia, dish.shuliang as sp_shuliang, sp.sfjkc as sp_sfjkc, sp_sfdb, zy_id "
        "from khydsp dish left join sp on sp.id = sp_id where khyd_id = ? order by dish.id",
        {reservation_id});
    Rows lines;
    for (const Row& dish : dishes) {
        const Value remaining = Remaining(dm, dish.Int("sp_id"), dish.Flag("sp_sfjkc"), warehouse_id);
        for (const Row& table : tables) {
            // A dish with zy_id 0 goes to each table in full: 3 portions for tables 5 and 8 become
            // two lines of 3.
            if (dish.Int("zy_id") != 0 && dish.Int("zy_id") != table.Int("zy_id")) continue;
            lines << dish.With(
                {{"zy_id", table["zy_id"]}, {"zy_mingcheng", table["zbianhao"]}, {"zsl", remaining}});
        }
    }
    // A stable sort keeps the booked order of the dishes within each table.
    std::ranges::stable_sort(lines, {}, [](const Row& line) { return line.Int("zy_id"); });
    return lines;
}

Rows PartsOfReservedDish(Tdm& dm, const Row& line, int warehouse_id) {
    Rows parts = dm.db.OpenQuery(
        "select mx_id as id, zbianhao, mingcheng, danwei, spfl_mingcheng, part.shuliang, avgprice, sfjkc "
        "from khydsp_dbmx part left join sp on sp.id = mx_id where khydsp_id = ? order by part.id",
        {line["khydsp_id"]});
    for (Row& part : parts) part.Set("zsl", Remaining(dm, part.Id(), part.Flag("sfjkc"), warehouse_id));
    return parts;
}

QSet<int> ShortItemIds(Tdm& dm, const Rows& lines, int warehouse_id) {
    struct TSPZTClass {
        Value Stock;
        double Demand = 0;
        QSet<int> DishIds;
    };
    // Demand is added up over all lines, since a part may be used by several dishes. With 2 of
    // dish 4 and 3 of set 9, which holds one dish 4, demand is 2 + 3 = 5; a stock of 4 then makes
    // both 4 and 9 short.
    QHash<int, TSPZTClass> items;
    for (const Row& line : lines) {
        for (const Row& part : ItemsOf(dm, line, warehouse_id)) {
            TSPZTClass& item = items[part.Id()];
            item.Stock = part["zsl"];
            item.Demand += part.Number("shuliang") * line.Number("sp_shuliang");
            // Keeps the part as well as the dish it belongs to, so either can be recognised as
            // short.
            item.DishIds << part.Id() << line.Int("sp_id");
        }
    }
    QSet<int> short_ids;
    for (const TSPZTClass& item : items) {
        // A null stock means no limit. Rounding first keeps a tiny floating-point remainder from
        // counting as a shortage.
        if (!item.Stock.IsNull() && RoundQuantity(item.Stock.Number() - item.Demand) < 0)
            short_ids += item.DishIds;
    }
    return short_ids;
}

void CheckReservedStock(Tdm& dm, const Rows& lines, int warehouse_id) {
    const bool empty_line =
        std::ranges::any_of(lines, [](const Row& line) { return line.Number("sp_shuliang") <= 0; });
    if (empty_line || !ShortItemIds(dm, lines, warehouse_id).isEmpty())
        throw Refusal("商品库存数量不足，或添加的商品数量小于零");
}

KitchenRows ServeReservedDishes(Tdm& dm, int reservation_id, const Rows& lines, int warehouse_id) {
    try {
        Transaction transaction(dm.db);
        QList<int> line_ids;
        for (const Row& line : lines) line_ids << WriteReservedLine(dm, reservation_id, line, warehouse_id);
        // Reset only after all lines are written: WriteReservedLine checks tsdc each time, so
        // resetting it inside the first loop would refuse the second dish of a table.
        for (const int table_id : Ints(lines, "zy_id")) dm.db.Update("zy", table_id, {{"tsdc", 0}});
        OweTickets(dm, line_ids, kitchen_due::kOnItsWay);
        const KitchenRows rows = KitchenRowsOf(dm, line_ids);
        transaction.Commit();
        return rows;
    } catch (const Error& error) {
        // The lines, the reset of tsdc and the owed tickets share one transaction, so the added
        // text, that adding failed, holds for all of them.
        throw Error(error.Text() + "\n添加失败");
    }
}

}  // namespace mensaro
