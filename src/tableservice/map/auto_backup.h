// The backup that a till makes when it is closed.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// Writes a dated folder under [autobak] path, and only then removes the oldest ones beyond fileCount.
void AutoBackup(Tdm& dm);

}  // namespace mensaro
