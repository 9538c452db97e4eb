// A small, believable restaurant, made through the program's own rules.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// Fills an empty shop: staff, tables, menu, stock, members, a week of trade, and guests at some tables now.
// All printers are set to "PDF".
void FillDemoShop(Tdm& dm);

}  // namespace mensaro
