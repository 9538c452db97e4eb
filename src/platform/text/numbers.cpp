/*
 * Rounds, formats, checks and parses decimal numbers so that binary storage errors do not show.
 * RoundTo, FloorTo and CeilTo share InSteps, and the formatting functions and NumberShape::Fits
 * build on RoundTo. Typed text is first brought to plain digits, point and minus by
 * PlainNumberText, then parsed, and then held against a shape if one is given. The shape methods
 * return changed copies, so they can be chained.
 */
#include "platform/text/numbers.h"

#include <cmath>

#include "platform/error.h"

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
    // From 1e9 steps on, multiplying by kNoise would come close to the limit of exact whole
    // numbers, so the noise is left in.
    const double whole = to_whole(std::abs(steps) < 1e9 ? std::round(steps * kNoise) / kNoise : steps);
    return (decimals >= 0 ? whole / scale : whole * scale) + 0.0;  // adding zero turns -0 into 0
}

}  // namespace

double RoundTo(double value, int decimals) {
    // Halves go to the even neighbour in the default rounding mode: 2.675 gives 267.5 steps and
    // 2.68, while 2.665 gives 266.5 and 2.66. Negative decimals round to tens or hundreds, so 1250
    // at -2 becomes 1200.
    return InSteps(value, decimals, [](double steps) { return std::nearbyint(steps); });
}

double FloorTo(double value, int decimals) {
    // Removing the noise first matters most here: 0.29 * 100 is stored as 28.999999999999996 and
    // would otherwise fall to 28.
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
    // The point keeps the loop above from eating zeros of the whole part: 100.0000 shrinks to
    // "100." and then to "100".
    if (text.endsWith('.')) text.chop(1);
    return text;
}

NumberShape NumberShape::AtLeast(double value) const {
    NumberShape shape = *this;
    shape.least = value;
    return shape;
}

NumberShape NumberShape::AtMost(double value) const {
    NumberShape shape = *this;
    shape.most = value;
    return shape;
}

NumberShape NumberShape::WithDecimals(int count) const {
    NumberShape shape = *this;
    shape.decimals = count;
    return shape;
}

NumberShape NumberShape::Signed() const {
    // Takes the upper limit as it is now, so a later AtMost does not move the lower one.
    return AtLeast(-most);
}

NumberShape NumberShape::Positive() const {
    // The least value is one step, 0.01 with two decimals, so the decimals have to be set first.
    return AtLeast(std::pow(10.0, -decimals));
}

bool NumberShape::Fits(double value) const {
    // A value with too many decimals fails because rounding changes it: 1.25 does not fit one
    // decimal. NaN and infinity fail at the first test.
    return std::isfinite(value) && value >= least && value <= most && RoundTo(value, decimals) == value;
}

double NumberShape::Check(double value, const QString& refusal) const {
    if (!Fits(value)) throw Refusal(refusal.isEmpty() ? QString(kNumberRefusal) : refusal);
    return value;
}

QString PlainNumberText(const QString& text) {
    QString plain = text.trimmed();
    for (QChar& c : plain) {
        const char16_t code = c.unicode();
        if (code >= u'０' && code <= u'９') {
            c = QChar(u'0' + (code - u'０'));
        } else if (code == u'．' || code == u'。') {  // the second is typed with Chinese punctuation on
            c = u'.';
        } else if (code == u'－' || code == u'−' || code == u'﹣' || (code >= u'‐' && code <= u'–')) {
            c = u'-';
        }
    }
    return plain;
}

std::optional<double> ParseNumber(const QString& text) {
    QString plain = PlainNumberText(text);
    int digits = 0;
    int points = 0;
    for (qsizetype at = plain.startsWith('-') ? 1 : 0; at < plain.size(); ++at) {
        if (plain[at] == '.') {
            ++points;
        } else if (plain[at] >= '0' && plain[at] <= '9') {
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || points > 1) return std::nullopt;
    if (plain.startsWith("-.") || plain.startsWith('.'))
        plain.insert(plain.indexOf('.'), '0');  // for toDouble
    bool ok = false;
    const double value = plain.toDouble(&ok) + 0.0;  // adding zero turns -0 into 0
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<double> ParseNumber(const QString& text, const NumberShape& shape) {
    const std::optional<double> number = ParseNumber(text);
    return number && shape.Fits(*number) ? number : std::nullopt;
}

double CheckedNumber(const QString& text, const NumberShape& shape, const QString& refusal) {
    return shape.Check(ParseNumber(text).value_or(std::nan("")), refusal);  // no number fits no shape
}

std::optional<int> ParseInt(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

double ToNumber(const QString& text) {
    // Text that is no number gives 0, just as "0" does; callers that must tell them apart need
    // ParseNumber.
    return ParseNumber(text).value_or(0);
}

}  // namespace mensaro
