// What the employees have earned in commissions, as it was written when they earned it.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// Every row has the employee's `zyid` and the commission `total_zytc`.
struct EarnedCommissions {
    // The employee 0 stands for all of them.
    static EarnedCommissions Load(Tdm& dm, const DayRange& days, int yg_id);

    Rows qryygtc;  // one row for each employee and kind
    Rows qryxstc;  // order lines
    Rows qrycztc;  // top-ups
    Rows qryhytc;  // members who were introduced
    Rows qryjsr;   // bills with an introducer. A merged bill has none, and so earns nothing
};

}  // namespace mensaro
