// The dialog that asks who is sitting down, and the command that opens tables with it.
#pragma once

#include "platform/ui/form_dialog.h"
#include "tableservice/bills/open_bill.h"

namespace mensaro {

class Tkaitai_frm : public FormDialog {
public:
    enum class Ask { Everything, GuestsAndWaiter };
    // Gets what was entered, for the first table. What it throws keeps the dialog open.
    using Handler = std::function<void(NewBill)>;

    Tkaitai_frm(Tdm& dm, const QList<TZYClass>& tables, int waiter_id, Ask ask, Handler on_accept,
                QWidget* parent);
};

struct Seating {
    QList<int> bill_ids;
    bool table_taken = false;  // the rest were not tried
};

// Asks, and gives each table a bill of its own.
Seating SeatGuests(Tdm& dm, const QList<TZYClass>& tables, int waiter_id, QWidget* parent);

}  // namespace mensaro
