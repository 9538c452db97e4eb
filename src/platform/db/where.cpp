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
    // Lowering every row's column and reading an escape character take longer than the search itself, so a
    // text that needs neither (a phone or card number, a Chinese name) goes without. PostgreSQL would read a
    // backslash as an escape of its own.
    const bool has_case =
        std::ranges::any_of(text, [](QChar c) { return c.toLower() != c || c.toUpper() != c; });
    const bool has_wildcards =
        std::ranges::any_of(text, [](QChar c) { return QStringView(u"%_!\\").contains(c); });
    const QString literal =
        has_wildcards ? QString(text).replace("!", "!!").replace("%", "!%").replace("_", "!_") : text;
    const QString test =
        QString(has_case ? "lower(%1) like lower(?)" : "%1 like ?") + (has_wildcards ? " escape '!'" : "");
    QStringList tests;
    for (const QString& column : columns) tests << test.arg(column);
    return Add(tests.join(" or "), Values(columns.size(), "%" + literal + "%"));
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
