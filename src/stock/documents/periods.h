// The spans of days that the document lists offer in a menu.
#pragma once

#include "platform/text/dates.h"

namespace mensaro {

struct ListPeriod {
    QString name;
    DayRange days;
};

inline constexpr char kThisMonthPeriod[] = "显示本月";

// Weeks start on Monday. A running period ends today.
QList<ListPeriod> ListPeriods(QDate today);

}  // namespace mensaro
