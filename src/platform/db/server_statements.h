// The statements of one PostgreSQL connection, run through the client library itself. Qt's driver runs a
// prepared statement by the SQL command EXECUTE, with which a year's report waited twice as long for its
// first row, and makes a QVariant of every value before the one that the caller keeps.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <unordered_map>

#include "platform/db/row.h"
#include "platform/db/statement_deadline.h"

struct pg_conn;
struct pg_result;

namespace mensaro {

class ServerStatements {
public:
    ServerStatements(pg_conn* connection, StatementDeadline* deadline)
        : connection_(connection), deadline_(deadline) {}
    ServerStatements(const ServerStatements&) = delete;
    ServerStatements& operator=(const ServerStatements&) = delete;

    // Passes each row of the result to `visit`, and returns the number of rows changed.
    int Run(const QString& sql, const Values& values, const std::function<void(Row)>& visit);
    // The server forgets them too, unless the transaction has failed: then it keeps them unused.
    void Forget();

private:
    // The name of the statement on the server.
    const QByteArray& Prepared(const QString& sql);
    // For a result that failed, or none when the connection failed first.
    [[noreturn]] void Fail(const pg_result* result) const;

    pg_conn* const connection_;
    StatementDeadline* const deadline_;
    std::unordered_map<QString, QByteArray> statements_;
    int named_ = 0;  // never reused, so that a statement that the server kept cannot clash with a new one
};

// Throws for a statement that the server refused or could not finish: `code` is its SQLSTATE, empty when it
// sent none. A server that shuts down ends its sessions, and one that stalled inside a transaction ends
// that one: the connection is then as lost as when it closes.
[[noreturn]] void FailOnServer(bool connected, QByteArrayView code, const QString& text);
// After the statement deadline has shut the connection: the server stayed silent for `limit`.
[[noreturn]] void FailOnSilentServer(std::chrono::milliseconds limit);

}  // namespace mensaro
