// The shop's name, phone and address: the one row of `company`, mirrored in LoginUser.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// Copies the row into LoginUser and returns it; empty when the shop has no name yet.
Row LoadShopIdentity(Tdm& dm);
// `fields` has companyName, dcbName, addr, cont and tel.
void SaveShopIdentity(Tdm& dm, const Row& fields);

}  // namespace mensaro
