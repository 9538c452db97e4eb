#include "platform/db/where.h"

#include <algorithm>

namespace mensaro {

Where& Where::Add(const QString& condition, const Values& values) {
    conditions_ << "(" + condition + ")";
    values_ << values;
    return *this;
}

Where& Where::During(const QString& column, const DayRange& days) {
    return Add(QString("%1 >= ? and %1 < ?").arg(column), {days.Begin(), days.End()});
}

Where& Where::Contains(const QStringList& columns, const QString& text) {
    if (text.isEmpty()) return *this;
    const QString pattern =
        "%" + QString(text).replace("!", "!!").replace("%", "!%").replace("_", "!_") + "%";
    // A text without letters of either case (a phone, a card number, Chinese) is found without lowering every
    // row's column first, which takes longer than the search.
    const bool has_case =
        std::ranges::any_of(text, [](QChar c) { return c.toLower() != c || c.toUpper() != c; });
    QStringList tests;
    for (const QString& column : columns)
        tests << (has_case ? "lower(" + column + ") like lower(?) escape '!'"
                           : column + " like ? escape '!'");
    return Add(tests.join(" or "), Values(columns.size(), pattern));
}

Where& Where::In(const QString& column, const QList<int>& ids) {
    if (ids.isEmpty()) return Add("1 = 0");
    return Add(column + " in (" + Placeholders(ids.size()) + ")", Values(ids.begin(), ids.end()));
}

QString Where::Sql() const {
    return conditions_.isEmpty() ? QString() : " where " + conditions_.join(" and ");
}

QString Placeholders(qsizetype count) {
    return QStringList(count, "?").join(", ");
}

}  // namespace mensaro
