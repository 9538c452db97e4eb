// Rounding, writing and reading amounts and quantities, and the shape of a number that a person types.
#pragma once

#include <QString>

#include <optional>

namespace mensaro {

// Rounds to `decimals` places (-1 is tens). Binary noise is shed first, then halves go to the even digit.
double RoundTo(double value, int decimals = 2);
// Cuts off below `decimals` places, towards minus infinity, after shedding the same noise.
double FloorTo(double value, int decimals);
double CeilTo(double value, int decimals);

QString FormatFixed(double value, int decimals);
QString FormatMoney(double amount);  // "12.50"
QString FormatNumber(double value);  // "12.5": at most four decimals, none of them trailing zeros

// Eight digits before the point: the most that an amount or a quantity may be typed as.
inline constexpr double kMostAmount = 99'999'999.99;
inline constexpr double kMostCount = 99'999;
// What a number that does not fit its field is refused with, where the window has no text of its own.
inline constexpr char kNumberRefusal[] = "请输入正确的数字";

// What a number typed into a field may be: from `least` to `most`, with at most `decimals` decimals. A sign
// can be typed only where `least` is below zero. Money is the usual shape:
//
//   NumberShape::Count().AtLeast(1)            guests at a table
//   NumberShape::Quantity().Positive()         a line's quantity: 0.005 rounds to 0 and is refused
//   NumberShape::SignedMoney()                 a change of a balance, either way
struct NumberShape {
    double least = 0;
    double most = kMostAmount;
    int decimals = 2;

    static NumberShape Money() { return {}; }  // 0 to 99,999,999.99, two decimals
    static NumberShape SignedMoney() { return Money().Signed(); }
    static NumberShape Quantity() { return {0, kMostAmount, 2}; }  // stock, lines, limits: two decimals
    static NumberShape SignedQuantity() { return Quantity().Signed(); }
    static NumberShape Count() { return {0, kMostCount, 0}; }  // guests, copies: 0 to 99,999, whole
    static NumberShape Rate() { return {0, 10, 2}; }           // a factor such as 0.85; above 1 adds
    static NumberShape Percent() { return {0, 100, 2}; }

    NumberShape AtLeast(double value) const;
    NumberShape AtMost(double value) const;
    NumberShape WithDecimals(int count) const;
    // From minus the most to the most.
    NumberShape Signed() const;
    // From one step of its decimals up, so that 0 is refused. Give the decimals first.
    NumberShape Positive() const;

    bool AllowsSign() const { return least < 0; }
    // Within the bounds and with no more decimals than the shape has.
    bool Fits(double value) const;
    // To the shape's decimals: what a window computes with, so that a line, its header and the stock agree.
    double Round(double value) const { return RoundTo(value, decimals); }
    // The value when it fits, else a Refusal with `refusal` (kNumberRefusal when empty).
    double Check(double value, const QString& refusal = {}) const;

    bool operator==(const NumberShape&) const = default;
};

// The text with full-width digits, point and minus and the other usual minus signs as ASCII, without the
// blanks around it.
QString PlainNumberText(const QString& text);

// A plain decimal with an optional minus, as a person types it: "12", "-0.5", ".5", "12.". No exponent, no
// thousands separator, no hex, no inf or nan; full-width digits, point and minus read as ASCII and blanks
// around it are trimmed. Nothing for any other text, and for a figure too large for a double.
std::optional<double> ParseNumber(const QString& text);
// Nothing unless the text is such a number and it fits the shape.
std::optional<double> ParseNumber(const QString& text, const NumberShape& shape);
// The number, or a Refusal with `refusal` (kNumberRefusal when empty) for an empty text, one that is no
// number, or one that does not fit the shape.
double CheckedNumber(const QString& text, const NumberShape& shape, const QString& refusal = {});
std::optional<int> ParseInt(const QString& text);
// 0 for a text that is no number as above, which is how edits are read: "1e5" and "1,000" read as 0.
double ToNumber(const QString& text);

}  // namespace mensaro
