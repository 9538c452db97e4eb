// The program's fixed date and time formats, and ranges of whole days.
#pragma once

#include <QDateTime>

namespace mensaro {

inline constexpr char kDateFormat[] = "yyyy-MM-dd";
inline constexpr char kTimeFormat[] = "HH:mm:ss";
inline constexpr char kDateTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

// Each is empty for an invalid argument.
QString FormatDate(QDate date);
QString FormatTime(QTime time);
QString FormatDateTime(const QDateTime& time);

// Reads a date with or without a time; anything else is invalid.
QDateTime ParseDateTime(QStringView text);
bool LooksLikeDateTime(QStringView text);

// A time that is not set is stored as NULL or as this one, 1970-01-01.
QDateTime UnsetTime();
bool IsSet(const QDateTime& time);

// The days `from` to `to`, both whole: Begin() <= t < End().
struct DayRange {
    QDate from;
    QDate to;

    static DayRange Day(QDate day) { return {day, day}; }
    static DayRange Month(QDate day_in_month);

    QDateTime Begin() const { return from.startOfDay(); }
    QDateTime End() const { return to.addDays(1).startOfDay(); }
    bool operator==(const DayRange&) const = default;
};

}  // namespace mensaro
