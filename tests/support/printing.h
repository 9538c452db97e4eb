// How GoogleTest prints this program's values, and checks on what rules throw.
#pragma once

#include <gmock/gmock.h>

#include "platform/db/dialect.h"
#include "platform/db/row.h"
#include "platform/error.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << bytes.toHex(' ').toStdString();
}

inline void PrintTo(const QDateTime& time, std::ostream* out) {
    *out << time.toString(Qt::ISODate).toStdString();
}

namespace mensaro {

inline void PrintTo(const Value& value, std::ostream* out) {
    if (value.IsText()) return ::PrintTo(value.Text(), out);
    *out << (value.IsNull() ? "NULL" : QString::number(value.Number(), 'g', 17)).toStdString();
}

inline void PrintTo(const Row& row, std::ostream* out) {
    for (const QString& name : row.Names()) {
        PrintTo(row[name], &(*out << ' ' << name.toStdString() << '='));
    }
}

inline void PrintTo(Engine engine, std::ostream* out) {
    *out << (engine == Engine::Sqlite ? "SQLite" : "PostgreSQL");
}

// The text of what `action` throws, or "nothing thrown".
template <class Action>
QString Thrown(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error.Text();
    }
    return "nothing thrown";
}

// EXPECT_THAT(text, Has("宫保鸡丁"))
MATCHER_P(Has, part, "") {
    return arg.contains(QString(part));
}

// EXPECT_THAT(row, HasFields(Row{{"jine", 38}, {"qtzt", "退菜"}}))
MATCHER_P(HasFields, fields, "") {
    return arg.Only(fields.Names()) == fields;
}

}  // namespace mensaro

// The statement throws an Error or a Refusal whose text contains `text`.
#define EXPECT_REFUSED(statement, text) EXPECT_THAT(mensaro::Thrown([&] { statement; }), mensaro::Has(text))
