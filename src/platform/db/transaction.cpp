#include "platform/db/transaction.h"

#include "platform/db/connection.h"

namespace mensaro {

Transaction::Transaction(Database& db, Kind kind) : db_(db), level_(db.transaction_depth_) {
    if (level_ > 0) {
        db_.ExecOnce(Savepoint());
    } else {
        try {
            db_.ExecOnce(kind == Writing ? db_.Sql().BeginWriting() : db_.Sql().BeginReading());
        } catch (const Error&) {
            RollBack();  // PostgreSQL has begun even when the wait for the lock timed out
            throw;
        }
    }
    ++db_.transaction_depth_;
}

Transaction::~Transaction() {
    if (!open_) return;
    RollBack();
    --db_.transaction_depth_;
}

void Transaction::Commit() {
    // After a swallowed error PostgreSQL answers a bare commit by rolling back, and calls that a success.
    const bool sqlite = db_.Address().engine == Engine::Sqlite;
    db_.ExecOnce(level_ > 0 ? "release " + Savepoint() : sqlite ? "commit" : "select 1; commit");
    open_ = false;
    --db_.transaction_depth_;
}

void Transaction::RollBack() noexcept {
    if (!db_.connection_) return;
    try {
        db_.connection_->RunOnce(level_ > 0 ? "rollback to " + Savepoint() : "rollback");
        if (level_ > 0) db_.connection_->RunOnce("release " + Savepoint());
    } catch (const Error&) {
        // The engine has rolled back by itself or the connection is lost; the error behind that is on its
        // way.
    }
}

}  // namespace mensaro
