// Turns one table's queued rows into the tickets that the print settings ask for.
#pragma once

#include "tableservice/kitchen/kitchen_dues.h"
#include "tableservice/kitchen/kitchen_row.h"

namespace mensaro {

struct KitchenTicket {
    Report report;
    QString printer;
    int copies = 1;
    Dues dues;           // what it gives the kitchen
    QStringList dishes;  // that it carries, to name when it fails
};

// `rows` are ordered by category. The whole-order and pass-on tickets come first, then the kitchens'. Each
// ticket carries only the lines that owe it.
QList<KitchenTicket> ComposeKitchenTickets(Tdm& dm, const KitchenRows& rows, int ticket_no, const Dues& owed);

Report KitchenReport(const QString& title, int ticket_no, const QString& waiter, const KitchenRows& rows);

}  // namespace mensaro
