// The guest's receipt, in the shop's chosen layout: before paying, after paying, and as a reprint.
#pragma once

#include "checkout/bill/pending_payment.h"

namespace mensaro {

// The bill as it stands in the checkout. Of `draft` only what the cashier has typed so far shows: zfjine,
// jifen, fanquan and fapiao.
Report PrePrintReceipt(Tdm& dm, const Checkout& checkout, const PendingPayment& draft);
// Prints that once on the front-desk printer, with nothing typed yet, and shows the amount to the guest.
void PrePrintBill(Tdm& dm, int xs_id);

// Prints the receipt of a bill that was just paid, where the shop prints receipts.
void PrintPaidReceipt(Tdm& dm, WholeBill bill);

// Any settled bill again: PreviewReport(dm, ReprintReceipt(dm, WholeBill::Of(row)), this).
Report ReprintReceipt(Tdm& dm, WholeBill bill);

}  // namespace mensaro
