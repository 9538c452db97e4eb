// The statements of one SQLite connection, run through SQLite's own interface: Qt's driver would make a
// QVariant of every cell before the value that the caller keeps, which doubles the cost of a long result.
#pragma once

#include <QString>

#include <functional>
#include <unordered_map>

#include "platform/db/row.h"

struct sqlite3;
struct sqlite3_stmt;

namespace mensaro {

class SqliteStatements {
public:
    explicit SqliteStatements(sqlite3* connection);
    ~SqliteStatements() { Forget(); }
    SqliteStatements(const SqliteStatements&) = delete;
    SqliteStatements& operator=(const SqliteStatements&) = delete;

    // Passes each row of the result to `visit`, and returns the number of rows changed.
    int Run(const QString& sql, const Values& values, const std::function<void(Row)>& visit);
    // Must come before the connection closes.
    void Forget();

private:
    sqlite3_stmt* Prepared(const QString& sql);
    [[noreturn]] void Fail() const;

    sqlite3* const connection_;
    std::unordered_map<QString, sqlite3_stmt*> statements_;
};

}  // namespace mensaro
