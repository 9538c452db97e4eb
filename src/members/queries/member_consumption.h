// What members have consumed. The member 0 stands for every guest, member or not.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// The settled bills with their payments, newest first.
Rows ConsumptionBills(Tdm& dm, const DayRange& days, int member_id);
// Every dish ordered on those days, whatever became of its line and its bill.
Rows ConsumptionGoods(Tdm& dm, const DayRange& days, int member_id);
// `bill` is a row of ConsumptionBills.
Rows ConsumptionLines(Tdm& dm, const Row& bill);

}  // namespace mensaro
