// What an order line takes from the stock lots and from the day's limits, and gives back.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// One part of a package, or a plain dish as its own only part.
struct LinePart {
    int sp_id = 0;
    QString mingcheng;
    double shuliang = 1;  // in one portion
    bool sfjkc = false;   // counted in stock lots; otherwise it may have a day limit
    double avgprice = 0;
};
using LineParts = QList<LinePart>;

// As the menu has them now, and as a written line had them.
LineParts PartsOfDish(Tdm& dm, int dish_id);
LineParts PartsOfLine(Tdm& dm, const Row& line);

// Whether a take may leave a lot below zero.
enum class Overdraw { Refuse, Allow };

struct PartShortage {
    // Without the part's name.
    QString Reason() const;
    QString Text() const { return part.mingcheng + Reason(); }

    LinePart part;
};

// The parts with their quantities multiplied. Several such lists may be joined for one check.
LineParts Portions(LineParts parts, double quantity);
// The first part of which less remains than all its entries need together.
std::optional<PartShortage> FindShortage(Tdm& dm, const LineParts& needed, int warehouse_id,
                                         Overdraw overdraw = Overdraw::Refuse);

// These work inside the caller's transaction. Taking returns the cost, and refuses when the lots run out.
double TakeLineStock(Tdm& dm, const Row& line, double quantity, Overdraw overdraw = Overdraw::Refuse);
void GiveBackLineStock(Tdm& dm, const Row& line);
void GiveBackPartOfLineStock(Tdm& dm, const Row& line, double quantity);

}  // namespace mensaro
