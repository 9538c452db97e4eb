// Reading and clearing the operation log.
#pragma once

#include "core/tdm.h"

namespace mensaro {

struct OperationLogFilter {
    DayRange days;
    std::optional<QString> operator_name;  // nothing for everybody
};

struct OperationLogDay {
    QDate day;
    int entries = 0;
};

QStringList OperatorNames(Tdm& dm);

// The days that have entries, in order.
QList<OperationLogDay> OperationLogDays(Tdm& dm);

// With all columns of record, by id.
Rows QueryOperationLog(Tdm& dm, const OperationLogFilter& filter);

// Entries after `last_id` stay: nobody has seen them yet.
void ClearOperationLog(Tdm& dm, const OperationLogFilter& filter, int last_id);

}  // namespace mensaro
