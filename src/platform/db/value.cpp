/*
 * Converts a database value between the kind it holds and the kind a caller or an engine wants.
 * Variants come in through FromVariant and values go out to a statement through Bound, while the
 * readers convert whatever is held. Numbers that cannot be read become 0 instead of raising an
 * error. Comparisons treat whole and floating numbers as one kind.
 */
#include "platform/db/value.h"

#include <cmath>

#include "platform/text/dates.h"
#include "platform/text/numbers.h"

namespace mensaro {
namespace {

// Joins lambdas into one visitor. A lambda for the exact kind wins over one taking `const auto&`,
// which so serves as the fallback.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// The whole number nearest to `number` that an int holds.
int Nearest(double number) {
    constexpr double kLeast = std::numeric_limits<int>::min();
    constexpr double kMost = std::numeric_limits<int>::max();
    // NaN is caught first because clamping lets it through, and clamping comes before the cast,
    // which is undefined outside int's range. So 2.5 gives 3, -2.5 gives -3 and 3e9 gives
    // 2147483647.
    return std::isnan(number) ? 0 : int(std::clamp(std::round(number), kLeast, kMost));
}

}  // namespace

Value::Value(QDate date) {
    if (date.isValid()) data_ = date;
}

// A time is held as text, whereas a date stays a QDate.
Value::Value(const QDateTime& time) {
    if (time.isValid()) data_ = FormatDateTime(time);
}

Value Value::FromVariant(const QVariant& variant) {
    // Tested before the type, since a null variant can still carry one.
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
    // Midnight is added so that a date has the form of the texts in a time column. The other kinds
    // keep their own type, by which Bind chooses its call.
    return std::visit(Overloaded{[](std::monostate) { return QVariant(); },
                                 [](QDate date) { return QVariant(FormatDate(date) + " 00:00:00"); },
                                 [](const auto& held) { return QVariant::fromValue(held); }},
                      data_);
}

int Value::Int() const {
    // A text of a whole number counts; any other text, a date and NULL are 0.
    const auto whole = [&](const auto& text) {
        bool ok = false;
        const qlonglong number = text.toLongLong(&ok);
        // The text "12" gives 12 but "12.5" gives 0, although a held 12.5 gives 13. Going through
        // double loses digits only beyond 2^53, where the result is clamped anyway.
        return ok ? Nearest(double(number)) : 0;
    };
    return std::visit(
        Overloaded{[](qlonglong number) { return Nearest(double(number)); },
                   [](double number) { return Nearest(number); },
                   [&](const QString& text) { return whole(text); },
                   [&](const QByteArray& bytes) { return whole(bytes); }, [](const auto&) { return 0; }},
        data_);
}

// Unlike Int, this reads the text "12.5" as 12.5.
double Value::Number() const {
    const auto read = [](const auto& text) {
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok ? number : 0.0;
    };
    return std::visit(
        Overloaded{[](qlonglong number) { return double(number); }, [](double number) { return number; },
                   [&](const QString& text) { return read(text); },
                   [&](const QByteArray& bytes) { return read(bytes); }, [](const auto&) { return 0.0; }},
        data_);
}

QString Value::Text() const {
    // A date gives only its day here, without the midnight that Bound adds.
    return std::visit(Overloaded{[](std::monostate) { return QString(); },
                                 [](qlonglong number) { return QString::number(number); },
                                 [](double number) { return FormatNumber(number); },
                                 [](const QString& text) { return text; },
                                 [](const QByteArray& bytes) { return QString::fromUtf8(bytes); },
                                 [](QDate date) { return date.toString(Qt::ISODate); }},
                      data_);
}

QByteArray Value::Bytes() const {
    return std::visit(
        Overloaded{
            [](const QByteArray& bytes) { return bytes; }, [](const QString& text) { return text.toUtf8(); },
            [](qlonglong number) { return QByteArray::number(number); },
            [](double number) { return QByteArray::number(number, 'g', QLocale::FloatingPointShortest); },
            [](const auto&) { return QByteArray(); }},
        data_);
}

QDateTime Value::Time() const {
    return ParseDateTime(Text());
}

bool Value::operator==(const Value& other) const {
    if (IsNumber() && other.IsNumber()) {
        const auto* const whole = std::get_if<qlonglong>(&data_);
        const auto* const other_whole = std::get_if<qlonglong>(&other.data_);
        // Two whole numbers are compared as such, because double cannot tell 9007199254740993 from
        // 9007199254740992. With a double on either side, 1 equals 1.0.
        return whole && other_whole ? *whole == *other_whole : Number() == other.Number();
    }
    // The kinds must match too: the text "1" differs from the number 1. Unlike in SQL, NULL equals
    // NULL.
    return data_ == other.data_;
}

bool Value::operator<(const Value& other) const {
    // NULL comes before everything else, and two NULLs are not less than each other. Numbers
    // follow, then the remaining kinds, ordered by their text.
    if (IsNull() || other.IsNull()) return !other.IsNull();
    if (IsNumber() != other.IsNumber()) return IsNumber();
    return IsNumber() ? Number() < other.Number() : Text() < other.Text();
}

}  // namespace mensaro
