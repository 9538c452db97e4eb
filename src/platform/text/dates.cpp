/*
 * Writes and reads dates and times in ISO form, with a space between the two when writing, and
 * treats the first day of 1970 as not set.
 */
#include "platform/text/dates.h"

namespace mensaro {
namespace {

constexpr int kDateLength = 10;
constexpr int kDateTimeLength = 19;

}  // namespace

QString FormatDate(QDate date) {
    return date.toString(Qt::ISODate);
}

QString FormatTime(QTime time) {
    return time.toString(Qt::ISODate);
}

QString FormatDateTime(const QDateTime& time) {
    return time.isValid() ? FormatDate(time.date()) + ' ' + FormatTime(time.time()) : QString();
}

QDateTime ParseDateTime(QStringView text) {
    const QDate date = QDate::fromString(text.left(kDateLength), Qt::ISODate);
    if (!date.isValid()) return {};
    if (text.size() == kDateLength) return date.startOfDay();
    // Skips the one character after the date without looking at it, so a space and a T both do.
    const QTime time = QTime::fromString(text.mid(kDateLength + 1), Qt::ISODate);
    return time.isValid() ? QDateTime(date, time) : QDateTime();
}

bool LooksLikeDateTime(QStringView text) {
    return text.size() == kDateTimeLength && text[4] == '-' && text[7] == '-' && text[13] == ':' &&
           text[16] == ':';
}

QDateTime UnsetTime() {
    return QDate(1970, 1, 1).startOfDay();
}

bool IsSet(const QDateTime& time) {
    // The whole of 1970-01-01 counts as unset, whatever the time of day.
    return time.isValid() && time.date() > QDate(1970, 1, 1);
}

DayRange DayRange::Month(QDate day_in_month) {
    const QDate first(day_in_month.year(), day_in_month.month(), 1);
    // Going back a day from the next month's first finds the last day: for February 2024, 1 March
    // less one day is the 29th.
    return {first, first.addMonths(1).addDays(-1)};
}

}  // namespace mensaro
