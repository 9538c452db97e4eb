// What the kitchens have not had of a bill that is about to be paid, so that the cashier decides with the
// dishes and the printers in view.
#pragma once

#include "core/tdm.h"
#include "tableservice/bills/payment_undo.h"

namespace mensaro {

struct UnsentTickets {
    // For each group of printers that missed them ("热菜", "热菜、总单", or empty where the print settings
    // now name none), the dishes that they still owe. Paying gives them up.
    QList<std::pair<QString, QStringList>> owed;
    // Dishes that another till is still ordering or printing: they stay with it through the payment.
    QStringList in_hand;
    // Return slips still owed, "拍黄瓜 1份", by the printer that has not had them. Paying keeps them, and
    // the checkout sends them once the bill is paid.
    QList<std::pair<QString, QStringList>> return_slips;
    QList<int> returned_lines;  // whose slips they are

    bool IsEmpty() const { return owed.isEmpty() && in_hand.isEmpty() && return_slips.isEmpty(); }
    // The question put before the payment: whether to pay all the same.
    QString Question() const;
};

UnsentTickets FindUnsentTickets(Tdm& dm, const WholeBill& bill);

}  // namespace mensaro
