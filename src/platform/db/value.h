// One value on its way to or from the database, a grid or a report: NULL, a number, a text or bytes.
#pragma once

#include <QDateTime>
#include <QVariant>

#include <concepts>
#include <optional>
#include <variant>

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
    Value(QString&& text) : data_(text.isNull() ? QString("") : std::move(text)) {}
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

    bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool IsNumber() const {
        return std::holds_alternative<qlonglong>(data_) || std::holds_alternative<double>(data_);
    }
    bool IsText() const { return std::holds_alternative<QString>(data_); }

    // Rounded to the nearest whole number. A number or a text beyond the range of an int gives its nearest
    // end, never a wrapped figure.
    int Int() const;
    bool Flag() const { return Number() != 0; }
    double Number() const;
    QString Text() const;
    QDateTime Time() const;  // invalid for NULL
    QByteArray Bytes() const;

    // Numbers compare by size, whether whole or not; a text never equals a number.
    bool operator==(const Value& other) const;
    // NULL first, then numbers by size, then texts.
    bool operator<(const Value& other) const;

private:
    // Held as itself rather than in a QVariant: a long result copies and frees millions of values, and a
    // QVariant does both through its type's table of functions.
    std::variant<std::monostate, qlonglong, double, QString, QByteArray, QDate> data_;
};

using Values = QList<Value>;

}  // namespace mensaro

// Long results hold millions of values, and grow by moving them.
Q_DECLARE_TYPEINFO(mensaro::Value, Q_RELOCATABLE_TYPE);
