// The two ways in which a dish stays on the bill and is not charged: it is returned, or given.
#pragma once

#include "tableservice/kitchen/kitchen_slips.h"

namespace mensaro {

// The checks are for before the dialog; the changes repeat them.
void CheckReturnable(KitchenQueue& queue, const Row& line);
// The count that returns the whole line: its quantity as a whole number, and at least 1.
int MostReturnable(const Row& line);
// Gives stock and day limits back. A smaller count moves to a returned line of its own. Returns the slip to
// print.
ReturnSlip ReturnDish(Tdm& dm, KitchenQueue& queue, int line_id, int count, const QString& reason);

void CheckGivable(const Row& line);
void GiveDish(Tdm& dm, int line_id, int giver_id, const QString& reason);

}  // namespace mensaro
