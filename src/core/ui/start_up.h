// Everything between the start of the program and its main window.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// Connects, upgrades the schema, loads the settings, logs a user in and loads the shop's identity. Returns
// false when the user gives up; an error is the caller's to show. Either way the program then ends.
bool DataModuleCreate(Tdm& dm);

}  // namespace mensaro
