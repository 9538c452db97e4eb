// How many guests came and went, and how the tables were used. Each table of a merged bill counts by itself.
#pragma once

#include "core/tdm.h"

namespace mensaro {

inline constexpr int kReservationOutlookDays = 30;

// 24 rows: the hour `sj`, the guests who arrived `jdrs` and who left `ldrs`.
Rows QueryGuestsByHour(Tdm& dm, QDate day);
// A row for each day `sj` of the month, with `jdrs`.
Rows QueryGuestsByDay(Tdm& dm, QDate day_in_month);

// The field of a table's row that holds the count of a day, from 0. A day without any is NULL.
QString DayCountField(int day);
// A row for the takeaway counter and each table (`lx`, `zbh`): its closed bills by the day they were opened.
Rows QueryTableUse(Tdm& dm, QDate day_in_month);
// A row for each table: its reservations from this day on, without those that were cancelled or have lapsed.
Rows QueryComingReservations(Tdm& dm, QDate first_day);

// Rows of the state `zt` and the number of tables `total`.
Rows QueryTableStates(Tdm& dm);

}  // namespace mensaro
