// Rounding, writing and reading amounts and quantities.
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

// Nothing for a text that is no finite number.
std::optional<double> ParseNumber(const QString& text);
std::optional<int> ParseInt(const QString& text);
// 0 for a text that is no finite number, which is how edits are read.
double ToNumber(const QString& text);

}  // namespace mensaro
