// The settled bills of some days and the bills that are open now. A merged bill is listed once.
#pragma once

#include "tableservice/bills/payment_undo.h"

namespace mensaro {

enum class PaidBy { Anything, Cash, Voucher, StoredValue, BankCard };

struct SettledBillFilter {
    DayRange days;  // of closing
    std::optional<QString> cashier;
    std::optional<QString> till;
    PaidBy paid_by = PaidBy::Anything;
};

// With their payment records, the last closed first.
Rows QuerySettledBills(Tdm& dm, const SettledBillFilter& filter);
// Before its first checkout a bill's `xfjine` is the sum of its lines. A merged bill's deposit `yufjine` is
// that of its tables.
Rows QueryOpenBills(Tdm& dm);
// Rows of xsc, with the dish's code `zbianhao` and list price `ysdanjia`.
Rows QueryBillLines(Tdm& dm, WholeBill bill);

// What the bills can be narrowed to: rows of `id` and `mingcheng`. This till comes first.
Rows CashierChoices(Tdm& dm);
Rows TillChoices(Tdm& dm);

// The reprint of a row of QuerySettledBills that names the guest and card as paid, and not the member's
// present account.
Report ReprintAsPaid(Tdm& dm, const Row& bill);

}  // namespace mensaro
