// Arithmetic on stock and balances that leaves no binary residue behind.
#pragma once

#include "platform/text/numbers.h"

namespace mensaro {

inline double RoundQuantity(double quantity) {
    return RoundTo(quantity, 4);
}

// The assignment that adds one parameter to a column and rounds as above. It is relative because the
// companion programs write without taking the lock.
inline QString AddingTo(const QString& column) {
    return QString("%1 = round((coalesce(%1, 0) + ?) * 10000) / 10000").arg(column);
}

}  // namespace mensaro
