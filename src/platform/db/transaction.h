// All or nothing, and one writer at a time across all tills.
#pragma once

#include "platform/db/database.h"

namespace mensaro {

// While a writing transaction lives no other till writes, so "read, check, write" inside it is safe. It rolls
// back unless committed, and nests by savepoints. Nothing inside one may wait for a person or a device.
class Transaction {
public:
    enum Kind {
        Writing,
        Reading,  // sees one consistent state and holds nobody up
    };

    explicit Transaction(Database& db, Kind kind = Writing);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    QString Savepoint() const { return "savepoint level" + QString::number(level_); }
    void RollBack() noexcept;

    Database& db_;
    const int level_;
    bool open_ = true;
};

}  // namespace mensaro
