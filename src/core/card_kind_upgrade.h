// Card kinds that follow a member's points.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// Gives each member who follows the points the kind with the highest threshold that their points reach, be
// that a step up or down. Members below every threshold keep their kind.
void UpgradeMemberCardKinds(Tdm& dm);

}  // namespace mensaro
