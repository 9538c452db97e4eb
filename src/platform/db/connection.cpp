#include "platform/db/connection.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <QUuid>

#include <charconv>

#include "platform/db/repeated_texts.h"

namespace mensaro {
namespace {

constexpr size_t kMostStatements = 500;
// The server's types, from its catalogue pg_type.
constexpr Oid kBigIntType = 20;
constexpr Oid kSmallIntType = 21;
constexpr Oid kIntegerType = 23;
constexpr Oid kTextType = 25;
constexpr Oid kRealType = 700;
constexpr Oid kDoubleType = 701;
constexpr Oid kCharType = 1042;
constexpr Oid kVarcharType = 1043;
constexpr Oid kTimestampType = 1114;  // without time zone
constexpr Oid kNumericType = 1700;
constexpr int kWholeSecondsLength = 19;  // of "yyyy-MM-dd HH:mm:ss"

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

// A server that ends the session says why before the connection closes: it shuts down, or the till stalled
// inside a transaction.
bool EndsTheSession(const QSqlError& error) {
    return error.nativeErrorCode().startsWith("57P") || error.nativeErrorCode() == "25P03";
}

[[noreturn]] void Fail(const QSqlQuery& query) {
    const QSqlError error = query.lastError();
    if (query.driver()->isOpen() && !EndsTheSession(error)) Fail(error);
    const QString advice = "与数据库服务器的连接已经断开，请检查服务器和网络，然后重新启动程序\n";
    throw DatabaseError((advice + error.databaseText()).trimmed());
}

// The row that PostgreSQL has just sent.
const PGresult* ServerResult(const QSqlQuery& query) {
    const QVariant handle = query.result()->handle();
    const PGresult* const result = *static_cast<PGresult* const*>(handle.constData());
    return PQresultStatus(result) == PGRES_SINGLE_TUPLE ? result : nullptr;
}

// A number as the server writes it; false for a text that is none, which is left to the driver.
template <class T>
bool Parse(QByteArrayView text, T& number) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end;
}

// The server's text of a value is read as it comes, without the QVariant that the driver would make of it
// first. A timestamp is already the text that a Value holds: the driver would take it through the time zone
// and back, which costs more than all the rest of a row. Other types are left to the driver.
Value ReadField(const QSqlQuery& query, const PGresult* sent, int column, RepeatedTexts& texts) {
    if (!sent) return Value::FromVariant(query.value(column));
    if (PQgetisnull(sent, 0, column)) return {};
    const QByteArrayView text(PQgetvalue(sent, 0, column), PQgetlength(sent, 0, column));
    switch (PQftype(sent, column)) {
        case kTextType:
        case kVarcharType:
        case kCharType:
            return texts.Text(column, text);
        case kTimestampType:
            return texts.Text(column, text.first(std::min<qsizetype>(text.size(), kWholeSecondsLength)));
        case kSmallIntType:
        case kIntegerType:
        case kBigIntType:
            if (qlonglong whole = 0; Parse(text, whole)) return whole;
            break;
        case kRealType:
        case kDoubleType:
        case kNumericType:
            if (double number = 0; Parse(text, number)) return number;
            break;
        default:
            break;
    }
    return Value::FromVariant(query.value(column));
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
    {
        const StatementDeadline::Watch watch(deadline_.get());  // PostgreSQL forgets each statement
        statements_.clear();
    }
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
        deadline_ = std::make_unique<StatementDeadline>(PQsocket(HandleOf<PGconn>(handle_)),
                                                        StatementDeadlineLimit());
    } else {
        sqlite_ = std::make_unique<SqliteStatements>(HandleOf<sqlite3>(handle_));
    }
    if (address.read_only) return;
    for (const QString& sql : Dialect(address.engine).SessionSetUp()) RunOnce(sql);
}

void Database::Connection::ForgetStatements() {
    if (sqlite_) sqlite_->Forget();
    const StatementDeadline::Watch watch(deadline_.get());
    statements_.clear();
}

QSqlQuery& Database::Connection::Prepared(const QString& sql) {
    if (const auto found = statements_.find(sql); found != statements_.end()) return found->second;
    QSqlQuery query(handle_);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) Fail(query);
    if (statements_.size() >= kMostStatements) statements_.clear();
    return statements_.emplace(sql, std::move(query)).first->second;
}

int Database::Connection::Run(const QString& sql, const Values& values,
                              const std::function<void(Row)>& visit) {
    if (sqlite_) return sqlite_->Run(sql, values, visit);
    StatementDeadline::Watch watch(deadline_.get());  // also over preparing and finishing
    QSqlQuery& query = Prepared(sql);
    const auto finish = qScopeGuard([&] { query.finish(); });  // leaves the statement ready for the next run
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i].Bound());
    if (!query.exec()) Fail(query);
    if (!query.isSelect()) return query.numRowsAffected();

    QStringList names;
    std::optional<RepeatedTexts> texts;
    while (query.next()) {
        watch.Answered();
        if (names.isEmpty()) {
            const QSqlRecord record = query.record();
            for (int i = 0; i < record.count(); ++i) names << record.fieldName(i);
            texts.emplace(names.size());
        }
        Values row;
        row.reserve(names.size());
        const PGresult* const sent = ServerResult(query);
        for (int i = 0; i < names.size(); ++i) row << ReadField(query, sent, i, *texts);
        if (visit) visit(Row::FromLists(names, std::move(row)));
    }
    if (query.lastError().isValid()) Fail(query);
    return 0;
}

void Database::Connection::RunOnce(const QString& sql) {
    const StatementDeadline::Watch watch(deadline_.get());
    QSqlQuery query(handle_);
    if (!query.exec(sql)) Fail(query);  // on a lost connection it fails without setting an error
    // Of several statements in one text, each has a result of its own, and any may be the failure.
    while (query.nextResult()) continue;
    if (query.lastError().isValid()) Fail(query);
}

}  // namespace mensaro
