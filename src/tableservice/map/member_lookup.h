// Finds the member whom the cashier typed into the quick box.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// The first one, or 0.
inline int MemberIdByCardOrPhone(Tdm& dm, const QString& text) {
    return dm.db.Scalar("select min(id) from hy where cardno = ? or dianhua = ?", {text, text}).Int();
}

}  // namespace mensaro
