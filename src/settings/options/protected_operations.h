// The one password of the sensitive operations, and which of them ask for it.
#pragma once

#include "core/tdm.h"

namespace mensaro {

struct ProtectedOperations {
    static ProtectedOperations Load(Database& db);
    // Without `new_password` the stored one stays; an empty one removes it.
    void Save(Database& db, const std::optional<QString>& new_password) const;

    bool has_password = false;
    Row asks;             // a flag for each operation of protection::
    int free_amount = 0;  // the largest bill discount that needs no password
};

}  // namespace mensaro
