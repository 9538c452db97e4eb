// Named values: a row that a query returned, one to insert, a line of a grid, a report's variables.
#pragma once

#include <QStringList>

#include "platform/db/value.h"

namespace mensaro {

// Names are compared without regard to case. Asking for a name that the row lacks is a mistake, and throws.
class Row {
public:
    struct Field {
        QString name;
        Value value;
    };

    Row() = default;
    Row(std::initializer_list<Field> fields);
    static Row FromLists(QStringList names, Values values);

    const Value& operator[](QAnyStringView name) const;
    int Int(QAnyStringView name) const { return (*this)[name].Int(); }
    bool Flag(QAnyStringView name) const { return (*this)[name].Flag(); }
    double Number(QAnyStringView name) const { return (*this)[name].Number(); }
    QString Text(QAnyStringView name) const { return (*this)[name].Text(); }
    QDateTime Time(QAnyStringView name) const { return (*this)[name].Time(); }
    bool IsNull(QAnyStringView name) const { return (*this)[name].IsNull(); }
    int Id() const { return Int("id"); }

    bool Has(QAnyStringView name) const { return IndexOf(name) >= 0; }
    // NULL for a name that the row lacks.
    Value Optional(QAnyStringView name) const { return values_.value(IndexOf(name)); }

    // Replaces or adds.
    Row& Set(QAnyStringView name, const Value& value);
    Row With(const Row& changes) const;
    Row Only(const QStringList& names) const;
    Row Without(const QStringList& names) const;

    // For the rows of a long result, which share their names: a column's place, found once (-1 when the
    // row lacks it), and its value there.
    qsizetype IndexOf(QAnyStringView name) const;
    Value& At(qsizetype index) { return values_[index]; }

    bool IsEmpty() const { return names_.isEmpty(); }
    const QStringList& Names() const { return names_; }
    const Values& AllValues() const { return values_; }

    // The same names with the same values, in any order.
    bool operator==(const Row& other) const;

private:
    QStringList names_;  // shared by all rows of one query
    Values values_;
};

using Rows = QList<Row>;

double Sum(const Rows& rows, QAnyStringView name);
QList<int> Ints(const Rows& rows, QAnyStringView name);
QStringList Texts(const Rows& rows, QAnyStringView name);

}  // namespace mensaro

Q_DECLARE_TYPEINFO(mensaro::Row, Q_RELOCATABLE_TYPE);
