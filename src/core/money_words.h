// Amounts in Chinese capital numerals, below one trillion yuan.
#pragma once

#include <QString>

namespace mensaro {

// Every digit with its unit: 1203.5 is 壹仟贰佰零拾叁元伍角零分.
QString MoneyToChineseUpper(double amount);
// Zeros dropped, as on a cheque: 壹仟贰佰零叁元伍角. Throws for a negative amount.
QString MoneyToChineseUpperZeroed(double amount);

}  // namespace mensaro
