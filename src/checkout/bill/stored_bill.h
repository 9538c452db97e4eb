// A single or merged bill as the database holds it.
#pragma once

#include "checkout/bill/checkout_line.h"
#include "tableservice/bills/payment_undo.h"

namespace mensaro {

struct StoredBill {
    // Refuses when the bill is gone.
    static StoredBill Load(Tdm& dm, WholeBill key);

    BillState State() const { return static_cast<BillState>(header.Int("djzt")); }
    // Whether the bill's own rows are the same in both: its tables, state, payment and lines. The kitchen's
    // progress and what the lines show of the menu, the staff and the tables do not count.
    bool SameAs(const StoredBill& other) const;

    WholeBill key;
    Row header;  // its row of xs or "union"
    // One for each table's bill: id, zy_id, union_id, djzt, gscc_id, yufjine, rs, bz, kssj, the table's
    // zbianhao, mingcheng and zdxf, and the waiter's name ygmc.
    Rows tables;
    CheckoutLines lines;
};

CheckoutLines LoadCheckoutLines(Tdm& dm, WholeBill key);

// For grids and receipts.
Row CheckoutLineRow(const CheckoutLine& line);
Rows CheckoutLineRows(const CheckoutLines& lines);

}  // namespace mensaro
