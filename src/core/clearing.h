// Emptying the shop's database. Each is one transaction.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// Removes bills, documents and stock and frees every table. Dishes, tables, staff and members stay.
void ClearBusinessData(Tdm& dm);
// Back to a new installation: only the administrator stays, with an empty password, and the logs.
void ClearAllData(Tdm& dm);

}  // namespace mensaro
