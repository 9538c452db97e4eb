// Deleting a mistaken settlement of the takeaway counter.
#pragma once

#include "tableservice/bills/payment_undo.h"

namespace mensaro {

void RequireTakeawayBill(Tdm& dm, WholeBill bill);

// Removes the bill, its lines and its payment record, and gives back stock, day limits and stored value.
void DeleteTakeawaySettlement(Tdm& dm, WholeBill bill);

}  // namespace mensaro
