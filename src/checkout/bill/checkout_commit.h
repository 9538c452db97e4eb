// Books a payment: the record, the bill, its lines, the member and the tables, all or nothing.
#pragma once

#include "checkout/bill/pending_payment.h"

namespace mensaro {

// Another till has settled or changed the bill since it was loaded, so this checkout can never be committed.
class BillChangedMeanwhile : public Refusal {
public:
    BillChangedMeanwhile() : Refusal("账单已经结账或者有变动，请重新打开\n操作失败") {}
};

// A bill that was paid or put on account before keeps its payment record; that payment is undone first.
void CommitCheckout(Tdm& dm, const Checkout& checkout, const PendingPayment& payment);

}  // namespace mensaro
