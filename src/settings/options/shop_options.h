// Small settings that all tills share: meal periods, the opening item and the names of the tills.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// Refuses periods that overlap, and a second one over midnight. They take effect on this till at once.
void SaveMealPeriods(Tdm& dm, const TTimeBetween& periods);

// The dishes that may be put on every new bill: no commission, no stock, no package, no kitchen printer.
Rows OpeningItemCandidates(Tdm& dm);

Rows ListTerminalNames(Tdm& dm);
void AddTerminalName(Tdm& dm, const QString& name);
void DeleteTerminalName(Tdm& dm, int id);

}  // namespace mensaro
