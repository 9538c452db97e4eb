#include "platform/text/numbers.h"

#include <cmath>

namespace mensaro {
namespace {

// Applies `to_whole` to the value counted in steps of 10^-decimals.
template <class ToWhole>
double InSteps(double value, int decimals, ToWhole to_whole) {
    constexpr double kNoise = 1e6;  // a millionth of a step is noise: 2.675 is stored as 2.67499999999999982
    constexpr double kMostExactSteps = 0x1p53;
    const double scale = std::pow(10.0, std::abs(decimals));
    const double steps = decimals >= 0 ? value * scale : value / scale;
    if (std::abs(steps) >= kMostExactSteps) return value;  // scaling back would alter a long card number
    const double whole = to_whole(std::abs(steps) < 1e9 ? std::round(steps * kNoise) / kNoise : steps);
    return (decimals >= 0 ? whole / scale : whole * scale) + 0.0;  // adding zero turns -0 into 0
}

}  // namespace

double RoundTo(double value, int decimals) {
    return InSteps(value, decimals, [](double steps) { return std::nearbyint(steps); });
}

double FloorTo(double value, int decimals) {
    return InSteps(value, decimals, [](double steps) { return std::floor(steps); });
}

double CeilTo(double value, int decimals) {
    return InSteps(value, decimals, [](double steps) { return std::ceil(steps); });
}

QString FormatFixed(double value, int decimals) {
    return QString::number(RoundTo(value, decimals), 'f', decimals);
}

QString FormatMoney(double amount) {
    return FormatFixed(amount, 2);
}

QString FormatNumber(double value) {
    QString text = FormatFixed(value, 4);
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text;
}

std::optional<double> ParseNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> ParseInt(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

double ToNumber(const QString& text) {
    return ParseNumber(text).value_or(0);
}

}  // namespace mensaro
