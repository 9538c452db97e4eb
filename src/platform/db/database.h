// One connection to SQLite or PostgreSQL. One SQL text serves both: standard SQL with `?` parameters.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/db/dialect.h"
#include "platform/db/row.h"
#include "platform/error.h"

namespace mensaro {

class DatabaseError : public Error {
public:
    using Error::Error;
};

struct DatabaseAddress {
    static constexpr int kDefaultPort = 5432;

    Engine engine = Engine::Sqlite;
    QString name;  // the file of SQLite, the database of PostgreSQL
    QString host;
    int port = kDefaultPort;
    QString user;
    QString password;
    bool read_only = false;  // for an SQLite file that must stay as it is, and whose schema runs nothing
};

// Every failure throws DatabaseError. Table and column names come from the code, never from input.
class Database {
public:
    enum class IfMissing { Fail, Create };

    Database();
    explicit Database(const DatabaseAddress& address, IfMissing if_missing = IfMissing::Fail);
    ~Database();

    void Open(const DatabaseAddress& address, IfMissing if_missing = IfMissing::Fail);
    void Close();
    // Whether another till is connected. Not for use inside a transaction.
    bool HasOtherClients();
    const DatabaseAddress& Address() const { return address_; }
    Dialect Sql() const { return Dialect(address_.engine); }

    Rows OpenQuery(const QString& sql, const Values& values = {});
    // For results too large to hold. `visit` must not use this connection.
    void ForEach(const QString& sql, const Values& values, const std::function<void(Row)>& visit);
    std::optional<Row> First(const QString& sql, const Values& values = {});
    // The first column of the first row; NULL when there is no row.
    Value Scalar(const QString& sql, const Values& values = {});
    bool Exists(const QString& select, const Values& values = {});
    // Returns the number of rows changed.
    int ExecSql(const QString& sql, const Values& values = {});
    // For a statement that is not worth preparing, or cannot be: schema changes, transaction control.
    void ExecOnce(const QString& sql);

    std::optional<Row> Find(const QString& table, int id);
    // Like Find, but refuses when the row is gone: another till may have deleted it.
    Row Get(const QString& table, int id);
    // Returns the new row's id.
    int Insert(const QString& table, const Row& row);
    // All rows have the names of the first.
    void InsertAll(const QString& table, const Rows& rows);
    // Refuses when the row is gone.
    void Update(const QString& table, int id, const Row& changes);
    // Inserts when `id` is 0, else updates. Returns the id.
    int Save(const QString& table, int id, const Row& row);
    bool Delete(const QString& table, int id);

    // The id that the table's next row will get.
    int NextId(const QString& table);
    void SetNextId(const QString& table, int id);

    // Call after changing the schema.
    void ForgetPreparedStatements();
    // `observer` sees each statement before it runs, and may throw in its place.
    void Observe(std::function<void(const QString& sql)> observer) { observer_ = std::move(observer); }

private:
    friend class Transaction;
    class Connection;

    Connection& Connected(const QString& sql);

    DatabaseAddress address_;
    std::unique_ptr<Connection> connection_;
    std::function<void(const QString&)> observer_;
    int transaction_depth_ = 0;
};

// A table's name as SQL wants it: only "union" needs quotes.
QString TableName(const QString& table);

}  // namespace mensaro
