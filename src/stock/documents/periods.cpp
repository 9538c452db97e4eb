/*
 * Works out the day ranges of the list menu, each with its caption, from the day it is given.
 */
#include "stock/documents/periods.h"

namespace mensaro {

QList<ListPeriod> ListPeriods(QDate today) {
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday: a Wednesday moves by 1 - 3 = -2 days, a
    // Sunday by -6.
    const QDate week = today.addDays(Qt::Monday - today.dayOfWeek());
    const QDate month = DayRange::Month(today).from;
    const QDate year(today.year(), 1, 1);
    // The document list picks entries by position, so their order must not depend on `today`.
    return {{"显示全部", {UnsetTime().date(), today}},
            {"显示今天", DayRange::Day(today)},
            {"显示昨天", DayRange::Day(today.addDays(-1))},
            {"显示本周", {week, today}},
            {"显示上周", {week.addDays(-7), week.addDays(-1)}},
            {kThisMonthPeriod, {month, today}},
            {"显示上月", {month.addMonths(-1), month.addDays(-1)}},
            {"显示本年", {year, today}},
            {"显示上年", {year.addYears(-1), year.addDays(-1)}}};
}

}  // namespace mensaro
