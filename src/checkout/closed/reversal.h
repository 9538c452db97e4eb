// Reverse checkout: a settled bill, or one on account, is opened again on its tables.
#pragma once

#include "tableservice/bills/payment_undo.h"

namespace mensaro {

// The refusals that can be told before the cashier is asked to confirm. `state` is the one the list showed.
void RequireReversible(Tdm& dm, WholeBill bill, BillState state);

// Both move no money: the payment record stays, and the bill's next checkout undoes and overwrites it.
void ReverseCreditBill(Tdm& dm, WholeBill bill);
void ReverseSettledBill(Tdm& dm, WholeBill bill);

}  // namespace mensaro
