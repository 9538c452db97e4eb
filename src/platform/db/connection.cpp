#include "platform/db/connection.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QUuid>

namespace mensaro {
namespace {

// The longest that a server may stay silent while a statement waits for it: longer than a wait for the
// writer's lock (lock_timeout) and than the start of the longest report. A server that is gone is noticed
// sooner, by the options below.
constexpr std::chrono::milliseconds kStatementDeadline = std::chrono::seconds(60);
// For tests, which cannot wait that long.
constexpr char kStatementDeadlineVariable[] = "MENSARO_STATEMENT_DEADLINE_MS";

// A server that has gone away is noticed within seconds, and one that does not answer the connection too.
constexpr char kServerOptions[] =
    "application_name=mensaro;connect_timeout=5;tcp_user_timeout=10000;"
    "keepalives_idle=5;keepalives_interval=2;keepalives_count=3";

[[noreturn]] void Fail(const QSqlError& error) {
    const QString text = error.databaseText().trimmed();
    throw DatabaseError("数据库错误：" + (text.isEmpty() ? error.text() : text));
}

[[noreturn]] void Fail(const QSqlQuery& query) {
    const QSqlError error = query.lastError();
    const QString text = error.databaseText().trimmed();
    FailOnServer(query.driver()->isOpen(), error.nativeErrorCode().toUtf8(),
                 text.isEmpty() && query.driver()->isOpen() ? error.text() : text);
}

std::chrono::milliseconds StatementDeadlineLimit() {
    bool given = false;
    const int milliseconds = qEnvironmentVariableIntValue(kStatementDeadlineVariable, &given);
    return given && milliseconds > 0 ? std::chrono::milliseconds(milliseconds) : kStatementDeadline;
}

template <class T>
T* HandleOf(const QSqlDatabase& handle) {
    const QVariant connection = handle.driver()->handle();
    return *static_cast<T* const*>(connection.constData());
}

}  // namespace

std::unique_ptr<Database::Connection> Database::Connection::Open(const DatabaseAddress& address,
                                                                 IfMissing if_missing) {
    const auto connect = [](const DatabaseAddress& to) {
        auto connection = std::make_unique<Connection>(to.engine);
        connection->Connect(to);
        return connection;
    };
    if (address.engine == Engine::Sqlite) {
        if (if_missing == IfMissing::Fail && !QFileInfo(address.name).isFile()) {
            throw DatabaseError("找不到数据库文件 " + address.name);
        }
        return connect(address);
    }

    try {
        return connect(address);
    } catch (const DatabaseError&) {
        if (if_missing == IfMissing::Fail) throw;
    }
    DatabaseAddress server = address;
    server.name = "postgres";
    const auto maintenance = connect(server);
    // Tills that start together queue here, and the second finds the database made.
    maintenance->RunOnce("select pg_advisory_lock(1)");
    bool exists = false;
    maintenance->Run("select 1 from pg_database where datname = ?", {address.name},
                     [&](Row) { exists = true; });
    if (!exists) {
        // The "C" locale sorts texts as SQLite does.
        maintenance->RunOnce(QString("create database \"%1\" template template0 encoding 'UTF8' locale 'C'")
                                 .arg(QString(address.name).replace('"', "\"\"")));
    }
    return connect(address);
}

Database::Connection::Connection(Engine engine)
    : name_(QUuid::createUuid().toString()),
      handle_(QSqlDatabase::addDatabase(engine == Engine::Sqlite ? "QSQLITE" : "QPSQL", name_)) {}

Database::Connection::~Connection() {
    sqlite_.reset();
    server_.reset();  // the server forgets the statements with the session
    handle_ = {};
    QSqlDatabase::removeDatabase(name_);
}

void Database::Connection::Connect(const DatabaseAddress& address) {
    handle_.setDatabaseName(address.name);
    handle_.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (address.engine == Engine::Postgres) {
        handle_.setHostName(address.host);
        handle_.setPort(address.port);
        handle_.setUserName(address.user);
        handle_.setPassword(address.password);
        handle_.setConnectOptions(kServerOptions);
    } else if (address.read_only) {
        handle_.setConnectOptions("QSQLITE_OPEN_READONLY");
    }
    if (!handle_.open()) Fail(handle_.lastError());
    if (address.engine == Engine::Postgres) {
        PGconn* const server = HandleOf<PGconn>(handle_);
        deadline_ = std::make_unique<StatementDeadline>(PQsocket(server), StatementDeadlineLimit());
        server_ = std::make_unique<ServerStatements>(server, deadline_.get());
    } else {
        sqlite3* const file = HandleOf<sqlite3>(handle_);
        if (address.read_only) {
            // A file from outside is only read: no trigger or view of its own runs, and its schema calls no
            // function that could reach beyond it.
            for (const int option : {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW,
                                     SQLITE_DBCONFIG_TRUSTED_SCHEMA})
                sqlite3_db_config(file, option, 0, nullptr);
            sqlite3_db_config(file, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        }
        sqlite_ = std::make_unique<SqliteStatements>(file);
    }
    if (address.read_only) return;
    for (const QString& sql : Dialect(address.engine).SessionSetUp()) RunOnce(sql);
}

void Database::Connection::ForgetStatements() {
    if (sqlite_) sqlite_->Forget();
    const StatementDeadline::Watch watch(deadline_.get());
    if (server_) server_->Forget();
}

int Database::Connection::Run(const QString& sql, const Values& values,
                              const std::function<void(Row)>& visit) {
    return sqlite_ ? sqlite_->Run(sql, values, visit) : server_->Run(sql, values, visit);
}

void Database::Connection::RunOnce(const QString& sql) {
    const StatementDeadline::Watch watch(deadline_.get());
    QSqlQuery query(handle_);
    const auto fail = [&] {
        if (deadline_ && deadline_->HasShut()) FailOnSilentServer(deadline_->Limit());
        Fail(query);
    };
    if (!query.exec(sql)) fail();  // on a lost connection it fails without setting an error
    // Of several statements in one text, each has a result of its own, and any may be the failure.
    while (query.nextResult()) continue;
    if (query.lastError().isValid()) fail();
}

}  // namespace mensaro
