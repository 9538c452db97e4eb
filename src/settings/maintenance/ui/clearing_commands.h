// The two commands that empty the shop's database, each after its question.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// Each tells whether the user agreed.
bool AskAndClearAllData(Tdm& dm, QWidget* parent);
bool AskAndClearBusinessData(Tdm& dm, QWidget* parent);

}  // namespace mensaro
