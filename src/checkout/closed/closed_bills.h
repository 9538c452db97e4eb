// The lists of bills on account and of the shift's settled bills.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// Both have the columns of kBills but `id`, which a single and a merged bill may share, and the till `port`.
// The bill closed last comes first.

// By the day the table was opened.
Rows ListCreditBills(Tdm& dm, const DayRange& days);
// Those that no handover has counted: all, or by the day they were closed.
Rows ListShiftBills(Tdm& dm, const std::optional<DayRange>& days = {});

}  // namespace mensaro
