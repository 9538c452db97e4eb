// What was sold and what it earned, and the dishes that were given, returned or made by a named cook. Lines
// of open bills count too.
#pragma once

#include "reports/common/figures.h"

namespace mensaro {

enum class MarginKind {
    All,
    Dishes,
    Tables,     // table fees and minimum-charge top-ups
    Discounts,  // bill discounts and free checkouts, as negative rows
};

// The lines that were charged, each with its gross margin `spml`.
Rows QueryMarginLines(Tdm& dm, const TimeSpan& span, MarginKind kind);
// Rows of `rq` and `spml`. Here the cost of lines that were not charged counts as well.
Rows QueryMarginByDay(Tdm& dm, const DayRange& days, MarginKind kind);

struct DishSales {
    // Without categories it takes all dishes.
    static DishSales Load(Tdm& dm, const DayRange& days, const QList<int>& category_ids = {});

    Rows by_dish;
    Rows by_dish_and_till;
};

// Every item that was bought or sold on these days or has stock lots. A figure without any movement is NULL.
Rows QueryGoodsFlow(Tdm& dm, const DayRange& days);

// `mark` is one of line_mark::. Rows of xsc, with the giver's name `mingcheng`.
Rows QueryMarkedLines(Tdm& dm, const DayRange& days, const QString& mark);
// Such lines by dish: the quantity `mfshuliang`, and `mfxfjine`, the value that was not charged.
Rows SummarizeMarkedLines(const Rows& lines);
Rows QueryNamedCookLines(Tdm& dm, const DayRange& days);

}  // namespace mensaro
