// What softini.ini says about the dealer who sold and services this installation.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// The keys, which are also the labels shown.
namespace dealer {
inline constexpr char kName[] = "公司名称：";
inline constexpr char kProgram[] = "软件名称：";
inline constexpr char kPhone[] = "电    话：";
inline constexpr char kAddress[] = "地    址：";
inline constexpr char kContact[] = "联 系 人：";
inline constexpr char kMessenger[] = "联 系 QQ：";
inline constexpr char kWebsite[] = "网    址：";
inline constexpr char kWebShop[] = "淘宝网址：";
}  // namespace dealer

// Empty when the file or the key is missing; only the program's name has a fallback. The values are scrambled
// with [OEM] key of sys.ini.
QString ReadOEMInfo(const Tdm& dm, const QString& key);

// Descrambles hexadecimal pairs into GBK text, up to the first pair that is not hexadecimal.
QString DecodeOEMString(const QString& scrambled, const QString& key);

}  // namespace mensaro
