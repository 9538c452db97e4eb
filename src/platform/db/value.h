// One value on its way to or from the database, a grid or a report: NULL, a number, a text or bytes.
#pragma once

#include <QDateTime>
#include <QVariant>

#include <concepts>
#include <optional>

namespace mensaro {

// Booleans and enums become integers, and times the text "yyyy-MM-dd HH:mm:ss", so that a value is the same
// whichever engine it came from. NULL reads as 0 or empty.
class Value {
public:
    Value() = default;
    Value(std::nullopt_t) {}
    Value(double number) : data_(number) {}
    Value(const char* text) : data_(QString::fromUtf8(text)) {}
    Value(const QString& text) : data_(text.isNull() ? QString("") : text) {}
    Value(const QByteArray& bytes) : data_(bytes) {}
    Value(QDate date);
    Value(const QDateTime& time);

    template <class T>
    requires std::integral<T> || std::is_enum_v<T> Value(T whole) : data_(static_cast<qlonglong>(whole)) {}

    template <class T>
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}

    static Value FromVariant(const QVariant& variant);
    // What the SQL driver is given.
    QVariant Bound() const;

    bool IsNull() const { return !data_.isValid(); }
    bool IsNumber() const;
    bool IsText() const { return data_.typeId() == QMetaType::QString; }

    // Rounded to the nearest whole number. A number or a text beyond the range of an int gives its nearest
    // end, never a wrapped figure.
    int Int() const;
    bool Flag() const { return Number() != 0; }
    double Number() const { return data_.toDouble(); }
    QString Text() const;
    QDateTime Time() const;  // invalid for NULL
    QByteArray Bytes() const { return data_.toByteArray(); }

    bool operator==(const Value& other) const { return data_ == other.data_; }
    // NULL first, then numbers by size, then texts.
    bool operator<(const Value& other) const;

private:
    QVariant data_;
};

using Values = QList<Value>;

}  // namespace mensaro

// Long results hold millions of values, and grow by moving them.
Q_DECLARE_TYPEINFO(mensaro::Value, Q_RELOCATABLE_TYPE);
