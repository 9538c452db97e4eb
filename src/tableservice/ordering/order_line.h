// Writing one order line, for ordering, free goods, reserved dishes and the takeaway counter alike.
#pragma once

#include "core/lookups.h"
#include "platform/text/numbers.h"
#include "tableservice/kitchen/kitchen_queue.h"
#include "tableservice/ordering/line_stock.h"

namespace mensaro {

inline constexpr int kLineRemarkLength = 240;

enum class LineKind {
    Ordered,    // has its category's discount, and may overdraw the stock where the shop allows that
    FreeGoods,  // given: costs the guest nothing
    Reserved,   // no discount
    Takeaway,   // no discount; its bill has no waiter, so there is no commission either
};

struct NewOrderLine {
    int xs_id = 0;
    int sp_id = 0;
    double shuliang = 1;
    std::optional<double> danjia = {};  // else the list price
    int ck_id = 0;
    QString bz = {};
    int csid = 0;
    QString csname = {};
    LineKind kind = LineKind::Ordered;
    std::optional<LineParts> parts = {};  // of a package, where they are not the menu's
};

// Writes the line with its package parts and its commission, and takes its stock and day limits, all or
// nothing. Table, merged bill and waiter are the bill's. It does not ask FindShortage, so a day limit may go
// below zero. Returns the line's id.
int WriteOrderLine(Tdm& dm, const NewOrderLine& line);

// Refuses, naming the part, when the dish is sold out or short in stock.
void CheckOrderable(Tdm& dm, const NewOrderLine& line);

// Orders a dish at a table: checks, writes, and queues the line for the kitchen or, where the shop prints by
// hand, leaves it pending. Returns the line as stored.
Row OrderDish(Tdm& dm, KitchenQueue& queue, const NewOrderLine& line);

// For one portion. `rate` is the employee's, in percent.
double DishCommission(CommissionKind kind, double rate, double fixed, double base, double price);
// yg_id and ticheng of a line of the dish (a row of sp) that this waiter serves.
Row LineCommission(Tdm& dm, const Row& dish, int waiter_id);

// What a line's quantity and price may be typed as: a quantity of 0 would bill nothing and take no stock.
inline NumberShape LineQuantityShape() {
    return NumberShape::Quantity().Positive();
}
inline NumberShape LinePriceShape() {
    return NumberShape::Money();
}

inline constexpr char kWrongLineQuantity[] = "请填写正确的数量";
inline constexpr char kWrongLinePrice[] = "请填写正确的单价";

// What was typed as a quantity or a price. Refuses an empty text, one that is no number, and one outside the
// shape above.
double ReadLineQuantity(const QString& text);
double ReadLinePrice(const QString& text);

}  // namespace mensaro
