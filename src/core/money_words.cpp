#include "core/money_words.h"

#include <QList>

#include "platform/error.h"
#include "platform/text/numbers.h"

namespace mensaro {
namespace {

constexpr QStringView kDigits = u"零壹贰叁肆伍陆柒捌玖";
constexpr QStringView kUnits = u"分角元拾佰仟万拾佰千亿十佰仟";  // by place, from the last decimal
constexpr int kYuanPlace = 2;
constexpr int kWanPlace = 6;

// The digits of the amount's size, by place.
QList<int> DigitsOf(double amount) {
    QList<int> digits;
    const QString text = FormatMoney(std::abs(amount)).remove('.');
    for (const QChar digit : text) digits.prepend(digit.digitValue());
    if (digits.size() > kUnits.size() || digits.contains(-1)) throw Error("金额太大，无法转换成大写");
    return digits;
}

}  // namespace

QString MoneyToChineseUpper(double amount) {
    const QList<int> digits = DigitsOf(amount);
    QString words;
    for (int place = 0; place < digits.size(); ++place)
        words.prepend(kUnits[place]).prepend(kDigits[digits[place]]);
    return RoundTo(amount) < 0 ? "负" + words : words;
}

QString MoneyToChineseUpperZeroed(double amount) {
    if (RoundTo(amount) < 0) throw Error("负数金额无法转换成大写");
    const QList<int> digits = DigitsOf(amount);
    QString words;
    for (int place = 0; place < digits.size(); ++place) {
        if (digits[place] != 0 || place <= kYuanPlace) {
            words.prepend(kUnits[place]).prepend(kDigits[digits[place]]);
        } else if (place == kWanPlace) {
            words.prepend(kUnits[place]);
        } else if (!words.startsWith(kDigits[0])) {
            words.prepend(kDigits[0]);
        }
    }
    words.replace("零万", "万").remove("零分").remove("零角").replace("零元", "元").replace("亿万", "亿");
    if (words == "元") return "零元";
    return words.startsWith("元") ? words.mid(1) : words;
}

}  // namespace mensaro
