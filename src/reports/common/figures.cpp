/*
 * Turns periods into SQL conditions, fills in till names and sums rows in memory. The rule for
 * till names is in the Value overload of NameTill, which the other two functions reach.
 */
#include "reports/common/figures.h"

#include <map>

namespace mensaro {

Where TimeSpan::Holds(const QString& column) const {
    // The bound is open so that the last second counts in full: a `last` of 23:59:59 becomes "<
    // 00:00:00" of the next day, and 23:59:59.5 is still included.
    return Where().Add(QString("%1 >= ? and %1 < ?").arg(column), {first, last.addSecs(1)});
}

Rows WithTillNames(const Tdm& dm, Rows rows) {
    for (Row& row : rows) NameTill(dm, row);
    return rows;
}

void NameTill(const Tdm& dm, Row& row) {
    Value port = row["port"];
    NameTill(dm, port);
    row.Set("port", port);
}

void NameTill(const Tdm& dm, Value& port) {
    static const QString handheld = kHandheldTill;
    const QString till = port.Text();
    if (till.isEmpty() || till == handheld) port = dm.Settings1.portName;
}

Rows SumByKey(const Rows& rows, const QStringList& keys, const QStringList& figures) {
    constexpr int kDecimals = 4;  // quantities have more than amounts
    struct Group {
        Row first;
        QList<double> sums;
    };
    std::map<std::vector<Value>, Group> groups;
    for (const Row& row : rows) {
        std::vector<Value> key;
        for (const QString& name : keys) key.push_back(row[name]);
        Group& group = groups[key];
        // An empty `first` marks a group that operator[] has just made.
        if (group.first.IsEmpty()) group = {row, QList<double>(figures.size(), 0.0)};
        for (int i = 0; i < figures.size(); ++i) group.sums[i] += row.Optional(figures[i]).Number();
    }

    Rows sums;
    // The map is sorted by key, which gives the result its order.
    for (auto& [key, group] : groups) {
        for (int i = 0; i < figures.size(); ++i)
            group.first.Set(figures[i], RoundTo(group.sums[i], kDecimals));
        sums << group.first;
    }
    return sums;
}

}  // namespace mensaro
