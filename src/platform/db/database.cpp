/*
 * Offers the program's statement calls on top of Connection, which talks to the engines. Reads go
 * through ForEach and writes without a result through ExecSql or ExecOnce; all of them pass
 * Connected(), which throws while no database is open and shows the statement to the observer. The
 * helpers for single tables build their SQL from the column names of a Row and bind its values to
 * placeholders, so names and values must keep the same order.
 */
#include "platform/db/database.h"

#include <QFileInfo>

#include "platform/db/connection.h"
#include "platform/db/where.h"

namespace mensaro {
namespace {

constexpr char kRowIsGone[] = "该记录已经不存在，请刷新后重试";

// Repeats one group of placeholders for each row: two names and three rows give three groups of
// two, to be filled row by row.
QString InsertSql(const QString& table, const QStringList& names, qsizetype row_count) {
    const QStringList rows(row_count, "(" + Placeholders(names.size()) + ")");
    return QString("insert into %1 (%2) values %3").arg(TableName(table), names.join(", "), rows.join(", "));
}

}  // namespace

// `union` is an SQL keyword, so a table of that name has to be quoted.
QString TableName(const QString& table) {
    return table == "union" ? "\"union\"" : table;
}

Database::Database() = default;

Database::Database(const DatabaseAddress& address, IfMissing if_missing) {
    Open(address, if_missing);
}

// Defined here because destroying the connection pointer needs the complete type of Connection.
Database::~Database() = default;

void Database::Open(const DatabaseAddress& address, IfMissing if_missing) {
    // If opening throws, neither assignment happens, and the former connection and address stay in
    // place.
    connection_ = Connection::Open(address, if_missing);
    address_ = address;
}

void Database::Close() {
    connection_.reset();
}

// On a server, looks for another session with the same database and application name. On SQLite,
// closes and reopens the connection, which would end an open transaction.
bool Database::HasOtherClients() {
    if (address_.engine == Engine::Postgres) {
        return Exists(
            "select 1 from pg_stat_activity where datname = current_database() "
            "and application_name = current_setting('application_name') and pid <> pg_backend_pid()");
    }
    // The last connection to close removes the write-ahead log.
    Close();
    // The canonical path follows symbolic links, so the log is looked for beside the real file.
    const bool still_in_use = QFile::exists(QFileInfo(address_.name).canonicalFilePath() + "-wal");
    Open(address_);
    return still_in_use;
}

Database::Connection& Database::Connected(const QString& sql) {
    if (!connection_) throw DatabaseError("数据库没有连接");
    // The observer is told before the statement runs, so it also sees those that fail.
    if (observer_) observer_(sql);
    return *connection_;
}

void Database::ForEach(const QString& sql, const Values& values, const std::function<void(Row)>& visit) {
    Connected(sql).Run(sql, values, visit);
}

Rows Database::OpenQuery(const QString& sql, const Values& values) {
    Rows rows;
    ForEach(sql, values, [&](Row row) { rows << std::move(row); });
    return rows;
}

// Reads the whole result and keeps the first row, so a query that matches many rows costs as much
// as reading them all.
std::optional<Row> Database::First(const QString& sql, const Values& values) {
    const Rows rows = OpenQuery(sql, values);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

// Gives the first column of the first row, or a default Value when there is no row.
Value Database::Scalar(const QString& sql, const Values& values) {
    const std::optional<Row> row = First(sql, values);
    return row ? row->AllValues().first() : Value();
}

bool Database::Exists(const QString& select, const Values& values) {
    return Scalar("select exists (" + select + ")", values).Flag();
}

int Database::ExecSql(const QString& sql, const Values& values) {
    return Connected(sql).Run(sql, values, nullptr);
}

void Database::ExecOnce(const QString& sql) {
    Connected(sql).RunOnce(sql);
}

std::optional<Row> Database::Find(const QString& table, int id) {
    return First("select * from " + TableName(table) + " where id = ?", {id});
}

Row Database::Get(const QString& table, int id) {
    std::optional<Row> row = Find(table, id);
    if (!row) throw Refusal(kRowIsGone);
    return *std::move(row);
}

// `returning id` makes the insert yield a row, so the new id comes back through Scalar.
int Database::Insert(const QString& table, const Row& row) {
    return Scalar(InsertSql(table, row.Names(), 1) + " returning id", row.AllValues()).Int();
}

void Database::InsertAll(const QString& table, const Rows& rows) {
    const qsizetype batch_size = Sql().RowsPerInsert();
    QString sql;
    for (qsizetype first = 0; first < rows.size(); first += batch_size) {
        const qsizetype count = std::min(batch_size, rows.size() - first);
        // The text is built for the first batch and again for a shorter last one. With 500 rows to
        // a batch, 1200 rows take batches of 500, 500 and 200, and the second reuses the first
        // text. The names come from the first row, so the other rows must have the same columns in
        // the same order.
        if (first == 0 || count < batch_size) sql = InsertSql(table, rows.first().Names(), count);
        Values values;
        for (qsizetype i = first; i < first + count; ++i) values << rows[i].AllValues();
        ExecSql(sql, values);
    }
}

void Database::Update(const QString& table, int id, const Row& changes) {
    // Columns a and b become "a = ?, b = ?": the join supplies all but the last " = ?", which
    // stands in the pattern. `changes` therefore needs at least one column. The id is bound last,
    // to match the final placeholder.
    const QString sql =
        QString("update %1 set %2 = ? where id = ?").arg(TableName(table), changes.Names().join(" = ?, "));
    if (ExecSql(sql, changes.AllValues() + Values{id}) == 0) throw Refusal(kRowIsGone);
}

// Id 0 means a row not yet stored. Either way the caller gets the id of the stored row.
int Database::Save(const QString& table, int id, const Row& row) {
    if (id == 0) return Insert(table, row);
    Update(table, id, row);
    return id;
}

bool Database::Delete(const QString& table, int id) {
    return ExecSql("delete from " + TableName(table) + " where id = ?", {id}) > 0;
}

int Database::NextId(const QString& table) {
    return Scalar(Sql().NextId(table)).Int();
}

void Database::SetNextId(const QString& table, int id) {
    for (const QString& sql : Sql().SetNextId(table, id)) ExecOnce(sql);
}

// Does nothing while the database is closed, where other calls would throw.
void Database::ForgetPreparedStatements() {
    if (connection_) connection_->ForgetStatements();
}

}  // namespace mensaro
