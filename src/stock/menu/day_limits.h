// Sold-out limits: how many portions of a dish that is not counted in stock may still be sold today.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// Nothing when the dish has no limit today; 0 or below is sold out.
std::optional<double> DayLimit(Tdm& dm, int sp_id);
// All of today's limits, by dish id.
QHash<int, double> DayLimits(Tdm& dm);

// Both leave a dish without a limit alone. Lowering never refuses, so a limit may go below 0.
void LowerDayLimit(Tdm& dm, int sp_id, double quantity);
void RaiseDayLimit(Tdm& dm, int sp_id, double quantity);

// Sets the limits of these dishes, and of no other, for today. An empty value lifts the limit.
void SaveDayLimits(Tdm& dm, const QMap<int, std::optional<double>>& limits);

}  // namespace mensaro
