// Turns one table's queued rows into the tickets that the print settings ask for.
#pragma once

#include "tableservice/kitchen/kitchen_row.h"

namespace mensaro {

struct KitchenTicket {
    Report report;
    QString printer;
    int copies = 1;
    QList<int> line_ids;  // the lines that it carries
};

// `rows` are ordered by category. The whole-order and pass-on tickets come first, then the kitchens'.
QList<KitchenTicket> ComposeKitchenTickets(Tdm& dm, const KitchenRows& rows, int ticket_no);

Report KitchenReport(const QString& title, int ticket_no, const QString& waiter, const KitchenRows& rows);

}  // namespace mensaro
