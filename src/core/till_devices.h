// The cash drawer, the customer display and the voice.
#pragma once

#include "core/tdm.h"

namespace mensaro {

inline constexpr char kEpsonDrawer[] = "EPSON及POS58兼容";
inline constexpr char kStarDrawer[] = "STAR系列兼容";

// Kicks the drawer that [CashBoxSetting] of sys.ini describes, or the one given. Throws when the port fails.
void OpenCashDrawer(Tdm& dm);
void OpenCashDrawer(Tdm& dm, const QString& printer_type, const QString& port);

// Opens dm.display on [kx] duankou. When that fails it throws, and the display stays off.
void OpenCustomerDisplay(Tdm& dm);

// Speaks a text of MoneyToChineseUpperZeroed without holding up the till.
void AnnounceAmount(Tdm& dm, const QString& amount_in_words);

}  // namespace mensaro
