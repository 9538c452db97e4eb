// The money that has moved since the last handover, and the rows it was summed from.
#pragma once

#include "core/tdm.h"

namespace mensaro {

struct ShiftTotals {
    // Marks the counted rows with the handover's id, inside the caller's transaction. Refuses when one of
    // them has been marked, changed or deleted since it was counted.
    void MarkCounted(Tdm& dm, int jjb_id) const;

    Row sums;  // by the columns of jjb
    // Reservation deposits that an earlier handover has counted and that are in this shift's cash takings
    // again. `twydsr` is net of them.
    double deposits_used = 0;
    QList<Rows> counted;
};

// Call it inside a transaction, so that all sums see one state.
ShiftTotals ComputeShiftTotals(Tdm& dm);

}  // namespace mensaro
