// Reading the lines of a bill that is being served.
#pragma once

#include "tableservice/map/dining_table.h"

namespace mensaro {

// All columns of xsc, in the order they were written.
Rows LinesOfBill(Tdm& dm, int bill_id);

// Those of one dish, or of one kind of system line.
Rows LinesOfDish(Tdm& dm, int bill_id, int dish_id);

// The line as stored now. Refuses when it is gone, or when its bill is no longer open.
Row GetOpenLine(Tdm& dm, int line_id);

// The table fee and the minimum-charge top-up.
inline bool IsSystemLine(const Row& line) {
    return line.Int("sp_id") <= 0;
}

inline bool IsReturnedLine(const Row& line) {
    return line.Text("qtzt") == line_mark::kReturned;
}

// How many bills of a merged bill still have their guests at the table.
int CountPartiesPresent(Tdm& dm, int union_id);

// The bill for the guests to look over, with lines of the same dish and price as one.
Report BillPreviewReport(const Tdm& dm, const TZYClass& table, const Rows& lines);

}  // namespace mensaro
