#include "platform/db/value.h"

#include <cmath>

#include "platform/text/dates.h"
#include "platform/text/numbers.h"

namespace mensaro {

Value::Value(QDate date) {
    if (date.isValid()) data_ = date;
}

Value::Value(const QDateTime& time) {
    if (time.isValid()) data_ = FormatDateTime(time);
}

Value Value::FromVariant(const QVariant& variant) {
    if (variant.isNull()) return {};
    switch (variant.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return variant.toLongLong();
        case QMetaType::Double:
            return variant.toDouble();
        case QMetaType::QByteArray:
            return variant.toByteArray();
        case QMetaType::QDate:
            return variant.toDate();
        case QMetaType::QDateTime:
            return variant.toDateTime();
        default:
            return variant.toString();
    }
}

QVariant Value::Bound() const {
    return data_.typeId() == QMetaType::QDate ? FormatDate(data_.toDate()) + " 00:00:00" : data_;
}

bool Value::IsNumber() const {
    return data_.typeId() == QMetaType::LongLong || data_.typeId() == QMetaType::Double;
}

int Value::Int() const {
    constexpr double kLeast = std::numeric_limits<int>::min();
    constexpr double kMost = std::numeric_limits<int>::max();
    bool whole = true;
    const double number = data_.typeId() == QMetaType::Double ? Number() : double(data_.toLongLong(&whole));
    if (!whole) return data_.toInt();
    return std::isnan(number) ? 0 : int(std::clamp(std::round(number), kLeast, kMost));
}

QString Value::Text() const {
    return data_.typeId() == QMetaType::Double ? FormatNumber(Number()) : data_.toString();
}

QDateTime Value::Time() const {
    return ParseDateTime(Text());
}

bool Value::operator<(const Value& other) const {
    if (IsNull() || other.IsNull()) return !other.IsNull();
    if (IsNumber() != other.IsNumber()) return IsNumber();
    return IsNumber() ? Number() < other.Number() : Text() < other.Text();
}

}  // namespace mensaro
