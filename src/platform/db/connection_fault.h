// Why a PostgreSQL server would not take a connection, in words that the user can act on.
#pragma once

#include "platform/db/database.h"

namespace mensaro {

// Tries `address` once more and names the fault: the server is not reached, it refuses the user or the
// password, or it has no such database. Empty when the connection succeeds now, or fails in another way.
QString ConnectionFault(const DatabaseAddress& address);

}  // namespace mensaro
