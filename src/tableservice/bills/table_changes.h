// What happens to a table short of a checkout: cancelling, leaving, moving, a new state or new details.
#pragma once

#include "tableservice/map/dining_table.h"

namespace mensaro {

// `table` is the table as the user saw it. Each of these refuses when it no longer has that bill.

// Deletes a bill on which nothing was ordered, and undoes a payment left over from a reversed checkout.
void CancelOpening(Tdm& dm, const TZYClass& table);
// Frees one table of a merged bill. Its bill stays for the common checkout. `window_name` goes into the log.
void LeaveTable(Tdm& dm, const TZYClass& table, const QString& window_name);
// Moves the bill with its lines and reserved dishes, and charges the new table's fee in place of the old.
void ChangeTable(Tdm& dm, const TZYClass& table, int new_table_id);
// Sets the waiter. Guests are only ever added, each with the opening item where that goes by guests.
void ChangeOpening(Tdm& dm, const TZYClass& table, int waiter_id, int guests);

// Whether the state is free, cleaning or out of service.
bool IsIdleState(const QString& state);
// Changes one idle state to another. False when the table had that state already.
bool ChangeIdleState(Tdm& dm, int table_id, const QString& state);

}  // namespace mensaro
