#include "platform/ui/grid/column.h"

#include "platform/text/numbers.h"

namespace mensaro {
namespace {

template <class T>
Column With(Column column, T Column::*member, T value) {
    column.*member = std::move(value);
    return column;
}

}  // namespace

Column Column::Sum() const {
    return With(*this, &Column::total, Total::Sum);
}

Column Column::Count() const {
    return With(*this, &Column::total, Total::Count);
}

Column Column::Footer(const QString& text) const {
    return With(*this, &Column::footer, text);
}

Column Column::Editable() const {
    return With(*this, &Column::editable, true);
}

Column Column::MayBeEmpty() const {
    return With(*this, &Column::may_be_empty, true);
}

Column Column::RefusedWith(const QString& text) const {
    return With(*this, &Column::refusal, text);
}

Column Column::Hidden() const {
    return With(*this, &Column::hidden, true);
}

Column Column::Computed(std::function<Value(const Row&)> function) const {
    return With(*this, &Column::compute, std::move(function));
}

QString Column::Format(const Value& value) const {
    if (kind == Kind::Check) return value.Flag() ? "是" : "否";
    if (kind == Kind::Money && value.IsNumber()) return FormatMoney(value.Number());
    const QString text = value.Text();
    if (kind != Kind::Date && kind != Kind::Time) return text;
    if (text.startsWith("1970-01-01")) return {};
    return kind == Kind::Date ? text.section(' ', 0, 0) : text;
}

Column TextColumn(const QString& field, const QString& title) {
    return {field, title, Column::Kind::Text};
}

Column NumberColumn(const QString& field, const QString& title, const NumberShape& shape) {
    return {.field = field, .title = title, .kind = Column::Kind::Number, .shape = shape};
}

Column MoneyColumn(const QString& field, const QString& title, const NumberShape& shape) {
    return {.field = field, .title = title, .kind = Column::Kind::Money, .shape = shape};
}

Column DateColumn(const QString& field, const QString& title) {
    return {field, title, Column::Kind::Date};
}

Column TimeColumn(const QString& field, const QString& title) {
    return {field, title, Column::Kind::Time};
}

Column CheckColumn(const QString& field, const QString& title) {
    return {field, title, Column::Kind::Check};
}

}  // namespace mensaro
