// The shop's tables, and bringing a new or older database up to them.
#pragma once

#include "core/tdm.h"
#include "platform/db/schema.h"

namespace mensaro {

const Schema& ShopSchema();

// Adds what is missing, the administrator and the rights catalogue included, in one transaction. A second run
// changes nothing.
void UpgradeSchema(Tdm& dm);

// Replaces the rights catalogue with that of data/qx.ini. Without that file, or with an empty one, it stays.
void ImportRightsCatalogue(Tdm& dm);

}  // namespace mensaro
