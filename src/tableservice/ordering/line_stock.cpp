/*
 * Turns a dish or a written line into a list of parts and moves stock for each. The flag sfjkc
 * picks the path: parts that have it go through the stock lots, the rest through the day limit.
 * Quantities in a list are for one portion until Portions multiplies them. Lots are booked under
 * the line's id, which is how a later return finds them.
 */
#include "tableservice/ordering/line_stock.h"

#include "stock/goods/stock_lots.h"
#include "stock/menu/day_limits.h"
#include "stock/quantities.h"

namespace mensaro {
namespace {

// Each query that feeds this has to deliver the part's id under the name mxid, whatever its own
// column is called.
LineParts ToParts(const Rows& rows) {
    LineParts parts;
    for (const Row& row : rows) {
        parts << LinePart{row.Int("mxid"), row.Text("mingcheng"), row.Number("shuliang"), row.Flag("sfjkc"),
                          row.Number("avgprice")};
    }
    return parts;
}

// No value means no bound. Overdraw lifts the stock check alone; a day limit still holds.
std::optional<double> Remaining(Tdm& dm, const LinePart& part, int warehouse_id, Overdraw overdraw) {
    if (!part.sfjkc) return DayLimit(dm, part.sp_id);
    if (overdraw == Overdraw::Allow) return std::nullopt;
    return StockOnHand(dm, part.sp_id, warehouse_id);
}

}  // namespace

LineParts PartsOfDish(Tdm& dm, int dish_id) {
    const Row dish = dm.db.Get("sp", dish_id);
    // A plain dish becomes a part of itself with quantity 1, so callers need no second path.
    if (!dish.Flag("sfdb")) return ToParts({dish.With({{"mxid", dish_id}, {"shuliang", 1}})});
    return ToParts(
        dm.db.OpenQuery("select mxid, dbspmx.shuliang, mingcheng, sfjkc, avgprice from dbspmx "
                        "left join sp on sp.id = mxid where spid = ? order by dbspmx.id",
                        {dish_id}));
}

// The parts of a package come from the copy stored with the line, so a later change to the menu's
// package does not alter what is given back. Their stock flag and average price are read from sp
// as it is now; a plain dish takes its flag from the line.
LineParts PartsOfLine(Tdm& dm, const Row& line) {
    if (line.Flag("sp_dbsp")) {
        return ToParts(
            dm.db.OpenQuery("select mx_id as mxid, xsc_dbmx.shuliang, mingcheng, sfjkc, avgprice "
                            "from xsc_dbmx left join sp on sp.id = mx_id "
                            "where xsc_id = ? order by xsc_dbmx.id",
                            {line.Id()}));
    }
    const int dish_id = line.Int("sp_id");
    const double cost = dm.db.Scalar("select avgprice from sp where id = ?", {dish_id}).Number();
    return {{dish_id, line.Text("sp_mingcheng"), 1, line.Flag("sp_sfjkc"), cost}};
}

QString PartShortage::Reason() const {
    return part.sfjkc ? "库存数量不足,请新增库存数量后在进行销售" : "已经沽清，不能继续销售";
}

LineParts Portions(LineParts parts, double quantity) {
    for (LinePart& part : parts) part.shuliang *= quantity;
    return parts;
}

std::optional<PartShortage> FindShortage(Tdm& dm, const LineParts& needed, int warehouse_id,
                                         Overdraw overdraw) {
    // Summed by dish first, as one dish may occur in several entries. With 4 left, entries of 2
    // and 3 would each pass alone, but 4 - 5 = -1 is a shortage.
    QHash<int, double> total;
    for (const LinePart& part : needed) total[part.sp_id] += part.shuliang;
    for (const LinePart& part : needed) {
        const std::optional<double> left = Remaining(dm, part, warehouse_id, overdraw);
        // Rounded before the comparison, since 0.3 - (0.1 + 0.2) comes out just below zero in
        // doubles.
        if (left && RoundQuantity(*left - total[part.sp_id]) < 0) return PartShortage{part};
    }
    return std::nullopt;
}

// The line must have its id and, for a package, its stored parts by now. Lots yield the cost of
// what was used; other parts cost their average price: 2 per portion, 4 portions at 3 make 8 * 3 =
// 24.
double TakeLineStock(Tdm& dm, const Row& line, double quantity, Overdraw overdraw) {
    const LotChoice lots =
        overdraw == Overdraw::Allow ? LotChoice::NegativeStock() : LotChoice::OldestFirst();
    double cost = 0;
    for (const LinePart& part : Portions(PartsOfLine(dm, line), quantity)) {
        if (part.sfjkc) {
            cost += ConsumeStockLots(dm, part.sp_id, line.Int("ck_id"), part.shuliang,
                                     StockConsumer::OrderLine(line.Id()), lots);
        } else {
            cost += part.avgprice * part.shuliang;
            LowerDayLimit(dm, part.sp_id, part.shuliang);
        }
    }
    return cost;
}

void GiveBackLineStock(Tdm& dm, const Row& line) {
    // Needs no quantities, as the lots are found by the line's id. The loop is for the day limits
    // alone and counts on line still holding the quantity that was taken.
    RestoreStockLots(dm, StockConsumer::OrderLine(line.Id()));
    for (const LinePart& part : Portions(PartsOfLine(dm, line), line.Number("shuliang"))) {
        if (!part.sfjkc) RaiseDayLimit(dm, part.sp_id, part.shuliang);
    }
}

// The quantity is in portions of the line: for a package with 2 of a part, 1.5 portions give back
// 3 of it.
void GiveBackPartOfLineStock(Tdm& dm, const Row& line, double quantity) {
    for (const LinePart& part : Portions(PartsOfLine(dm, line), quantity)) {
        if (part.sfjkc) {
            RestoreStockQuantity(dm, StockConsumer::OrderLine(line.Id()), part.sp_id, part.shuliang);
        } else {
            RaiseDayLimit(dm, part.sp_id, part.shuliang);
        }
    }
}

}  // namespace mensaro
