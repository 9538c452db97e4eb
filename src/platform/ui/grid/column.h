// One declared column of a DataGrid.
#pragma once

#include <functional>

#include "platform/db/row.h"
#include "platform/text/numbers.h"

namespace mensaro {

//   {TextColumn("mingcheng", "名称").Footer("合计："), MoneyColumn("xianjin", "收款|现金").Sum()}
//
// An editable number column takes what its shape allows: money in a MoneyColumn unless told otherwise, and
// a quantity with two decimals in a NumberColumn. A cell emptied or outside the shape is refused with
// `refusal`, or "请输入正确的数字":
//
//   NumberColumn("rs", "顾客人数", NumberShape::Count()).Editable().RefusedWith("请填写正确的人数")
//   NumberColumn("shuliang", "数量").Editable().MayBeEmpty()     empty is NULL: no limit
struct Column {
    enum class Kind { Text, Number, Money, Date, Time, Check };
    enum class Total { None, Sum, Count };

    Column Sum() const;
    Column Count() const;
    Column Footer(const QString& text) const;
    Column Editable() const;
    // An emptied number cell holds NULL instead of being refused.
    Column MayBeEmpty() const;
    Column RefusedWith(const QString& text) const;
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
    NumberShape shape;
    bool may_be_empty = false;
    QString refusal;
};

using Columns = QList<Column>;

Column TextColumn(const QString& field, const QString& title);
Column NumberColumn(const QString& field, const QString& title,
                    const NumberShape& shape = NumberShape::Quantity());
Column MoneyColumn(const QString& field, const QString& title,
                   const NumberShape& shape = NumberShape::Money());
Column DateColumn(const QString& field, const QString& title);
Column TimeColumn(const QString& field, const QString& title);  // date and time; blank when unset
Column CheckColumn(const QString& field, const QString& title);

}  // namespace mensaro
