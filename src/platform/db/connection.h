// The part of Database that talks to the engines: connecting through Qt SQL, then running statements through
// each engine's own interface, with its cache of prepared statements.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>
#include <unordered_map>

#include "platform/db/database.h"
#include "platform/db/server_statements.h"
#include "platform/db/sqlite_statements.h"
#include "platform/db/statement_deadline.h"

namespace mensaro {

class Database::Connection {
public:
    static std::unique_ptr<Connection> Open(const DatabaseAddress& address, IfMissing if_missing);

    explicit Connection(Engine engine);
    ~Connection();

    // Passes each row of the result to `visit`, and returns the number of rows changed.
    int Run(const QString& sql, const Values& values, const std::function<void(Row)>& visit);
    void RunOnce(const QString& sql);
    void ForgetStatements();

private:
    void Connect(const DatabaseAddress& address);

    const QString name_;
    QSqlDatabase handle_;
    std::unique_ptr<StatementDeadline> deadline_;  // for a server; SQLite waits for its own busy time-out
    std::unique_ptr<ServerStatements> server_;
    std::unique_ptr<SqliteStatements> sqlite_;
};

}  // namespace mensaro
