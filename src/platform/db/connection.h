// The part of Database that talks to Qt SQL: connecting, and the cache of prepared statements.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>
#include <unordered_map>

#include "platform/db/database.h"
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
    QSqlQuery& Prepared(const QString& sql);

    const QString name_;
    QSqlDatabase handle_;
    std::unordered_map<QString, QSqlQuery> statements_;
    std::unique_ptr<StatementDeadline> deadline_;  // for a server; SQLite waits for its own busy time-out
};

}  // namespace mensaro
