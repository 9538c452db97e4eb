// The audit of a shop's database: stock, members' money, bills, payments and handovers must all add up.
#pragma once

#include "platform/db/database.h"

namespace mensaro {

// One text for each thing that does not add up. It reads one consistent state, so other tills may go on
// trading. A balance that was typed or imported without a movement behind it counts as a difference.
QStringList CheckBooks(Database& db);

}  // namespace mensaro
