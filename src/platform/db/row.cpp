/*
 * Keeps a row's names and values in two lists in step, so that a name's place in one is its
 * value's place in the other. Access by name goes through IndexOf, a linear search that returns
 * the first match. Set replaces the value found that way or adds a new pair, and the methods that
 * derive a row build it with Set and leave the original as it was. The functions at the end draw
 * one column out of a list of rows, and throw when a row lacks it.
 */
#include "platform/db/row.h"

#include <algorithm>

#include "platform/error.h"

namespace mensaro {
namespace {

char16_t Folded(char16_t c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

char16_t UnitOf(QChar c) {
    return c.unicode();
}

char16_t UnitOf(char c) {
    return static_cast<uchar>(c);
}

// Compares without converting or allocating, which is enough for names in ASCII.
bool SameName(const QString& column, QAnyStringView name) {
    return column.size() == name.size() && name.visit([&](auto view) {
        return std::equal(column.begin(), column.end(), view.begin(),
                          [](auto a, auto b) { return Folded(UnitOf(a)) == Folded(UnitOf(b)); });
    });
}

}  // namespace

Row::Row(std::initializer_list<Field> fields) {
    for (const Field& field : fields) {
        names_ << field.name;
        values_ << field.value;
    }
}

// Takes the lists as they come: they must be equally long, and of two names that differ only in
// case the second cannot be reached by name.
Row Row::FromLists(QStringList names, Values values) {
    Row row;
    row.names_ = std::move(names);
    row.values_ = std::move(values);
    return row;
}

qsizetype Row::IndexOf(QAnyStringView name) const {
    for (qsizetype i = 0; i < names_.size(); ++i) {
        if (SameName(names_[i], name)) return i;
    }
    // SameName compares unit by unit, so a name outside ASCII that was passed as UTF-8 has missed
    // so far: "é" is two bytes there but one unit in a QString. Converted, it is tried once more,
    // now with regard to case.
    return names_.indexOf(name.toString());
}

const Value& Row::operator[](QAnyStringView name) const {
    const qsizetype index = IndexOf(name);
    if (index < 0) throw Error("找不到字段 " + name.toString());
    return values_[index];
}

Row& Row::Set(QAnyStringView name, const Value& value) {
    if (const qsizetype index = IndexOf(name); index >= 0) {
        values_[index] = value;
    } else {
        names_ << name.toString();
        values_ << value;
    }
    return *this;
}

Row Row::With(const Row& changes) const {
    Row row = *this;
    for (qsizetype i = 0; i < changes.names_.size(); ++i) row.Set(changes.names_[i], changes.values_[i]);
    return row;
}

// The result follows the order of `names`. A name that the row lacks throws here, whereas Without
// passes over it.
Row Row::Only(const QStringList& names) const {
    Row row;
    for (const QString& name : names) row.Set(name, (*this)[name]);
    return row;
}

Row Row::Without(const QStringList& names) const {
    Row row;
    for (qsizetype i = 0; i < names_.size(); ++i) {
        if (!names.contains(names_[i], Qt::CaseInsensitive)) row.Set(names_[i], values_[i]);
    }
    return row;
}

// Equal sizes and a match for each name are proof enough only while neither row holds a name
// twice.
bool Row::operator==(const Row& other) const {
    return names_.size() == other.names_.size() && std::ranges::all_of(names_, [&](const QString& name) {
               return other.Has(name) && other[name] == (*this)[name];
           });
}

double Sum(const Rows& rows, QAnyStringView name) {
    double sum = 0;
    for (const Row& row : rows) sum += row.Number(name);
    return sum;
}

QList<int> Ints(const Rows& rows, QAnyStringView name) {
    QList<int> ints;
    for (const Row& row : rows) ints << row.Int(name);
    return ints;
}

QStringList Texts(const Rows& rows, QAnyStringView name) {
    QStringList texts;
    for (const Row& row : rows) texts << row.Text(name);
    return texts;
}

}  // namespace mensaro
