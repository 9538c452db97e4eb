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
    // Looked for as it is rather than as a pattern, so that nothing in it is a wildcard or an escape.
    // Lowering every row's column takes longer than the search itself, so a text without letters (a phone or
    // card number, a Chinese name) goes without.
    const bool has_case =
        std::ranges::any_of(text, [](QChar c) { return c.toLower() != c || c.toUpper() != c; });
    const QString test = has_case ? "strpos(lower(%1), lower(?)) > 0" : "strpos(%1, ?) > 0";
    QStringList tests;
    for (const QString& column : columns) tests << test.arg(column);
    return Add(tests.join(" or "), Values(columns.size(), text));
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
