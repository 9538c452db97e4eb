// The one table that binds each command to its right and its window.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// All but BroadcastRefresh, which the main window binds for as long as it lives.
void BindCommands(Tdm& dm);

}  // namespace mensaro
