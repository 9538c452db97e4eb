// One declared column of a DataGrid.
#pragma once

#include <functional>

#include "platform/db/row.h"

namespace mensaro {

//   {TextColumn("mingcheng", "名称").Footer("合计："), MoneyColumn("xianjin", "收款|现金").Sum()}
struct Column {
    enum class Kind { Text, Number, Money, Date, Time, Check };
    enum class Total { None, Sum, Count };

    Column Sum() const;
    Column Count() const;
    Column Footer(const QString& text) const;
    Column Editable() const;
    Column Hidden() const;
    // Makes the value from the row; the field then only names the column.
    Column Computed(std::function<Value(const Row&)> compute) const;

    bool IsNumeric() const { return kind == Kind::Number || kind == Kind::Money; }
    Value ValueIn(const Row& row) const { return compute ? compute(row) : row[field]; }
    QString Format(const Value& value) const;

    QString field;
    QString title;  // neighbours titled "upper|lower" share their upper title
    Kind kind = Kind::Text;
    Total total = Total::None;
    QString footer;
    bool editable = false;
    bool hidden = false;
    std::function<Value(const Row&)> compute;
};

using Columns = QList<Column>;

Column TextColumn(const QString& field, const QString& title);
Column NumberColumn(const QString& field, const QString& title);
Column MoneyColumn(const QString& field, const QString& title);
Column DateColumn(const QString& field, const QString& title);
Column TimeColumn(const QString& field, const QString& title);  // date and time; blank when unset
Column CheckColumn(const QString& field, const QString& title);

}  // namespace mensaro
