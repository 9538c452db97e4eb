// What the queries share: periods with times of day, the names of tills, and adding rows up by a key.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// From the second `first` to the second `last`, both included.
struct TimeSpan {
    static TimeSpan Of(const DayRange& days) { return {days.Begin(), days.End().addSecs(-1)}; }

    // The start of a query's conditions: the column lies in this span.
    Where Holds(const QString& column) const;

    QDateTime first;
    QDateTime last;
};

// `port` holds the payment's portName. What has none, or came from a handheld unit, counts for this till.
Rows WithTillNames(const Tdm& dm, Rows rows);
void NameTill(const Tdm& dm, Row& row);
void NameTill(const Tdm& dm, Value& port);

// One row for each value of the `keys`, in their order, with the `figures` added up. A figure that is NULL or
// missing counts 0. Any other field is that of the key's first row.
Rows SumByKey(const Rows& rows, const QStringList& keys, const QStringList& figures);

}  // namespace mensaro
