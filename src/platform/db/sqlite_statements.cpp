/*
 * Runs SQL on one SQLite connection and keeps each compiled statement, so that the same text runs
 * again with new values without being parsed. A run finds or prepares the statement, binds the
 * values, and turns each result row into values for the visitor before it steps to the next.
 * However the run ends, the statement goes back to the cache reset and unbound. Failures are
 * thrown as DatabaseError.
 */
#include "platform/db/sqlite_statements.h"

#include <sqlite3.h>

#include <QScopeGuard>

#include <algorithm>
#include <string_view>

#include "platform/db/database.h"
#include "platform/db/repeated_texts.h"

namespace mensaro {
namespace {

// When this many are held, the next new text empties the whole cache, so that SQL with values
// written into it cannot fill memory.
constexpr size_t kMostStatements = 500;

// `index` counts from 1, as SQLite does. Dates arrive here as text, since Value::Bound has already
// formatted them.
void Bind(sqlite3_stmt* statement, int index, const Value& value) {
    const QVariant bound = value.Bound();
    switch (bound.typeId()) {
        case QMetaType::UnknownType:
            sqlite3_bind_null(statement, index);
            break;
        case QMetaType::LongLong:
            sqlite3_bind_int64(statement, index, bound.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(statement, index, bound.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = bound.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes at once: `bytes` is gone before the
            // statement is stepped.
            sqlite3_bind_blob(statement, index, bytes.constData(), static_cast<int>(bytes.size()),
                              SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray text = bound.toString().toUtf8();
            sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
        }
    }
}

// Goes by what this cell holds, not by the column's declared type, so one column may give
// different kinds in different rows.
Value Read(sqlite3_stmt* statement, int column, RepeatedTexts& texts) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return static_cast<qlonglong>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_BLOB: {
            const void* const bytes = sqlite3_column_blob(statement, column);
            return QByteArray(static_cast<const char*>(bytes), sqlite3_column_bytes(statement, column));
        }
        default: {
            // The text is fetched before its size, because fetching may convert the cell and
            // change the number of bytes.
            const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return texts.Text(column, QByteArrayView(text, sqlite3_column_bytes(statement, column)));
        }
    }
}

// PostgreSQL's strpos(text, part): where `part` starts in `text`, counted in characters from 1; 0 when it
// is not there, NULL when either is. The SQL of both engines finds a text in a column with it.
void FindPart(sqlite3_context* context, int, sqlite3_value** arguments) {
    // Returning without setting a result gives NULL.
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL || sqlite3_value_type(arguments[1]) == SQLITE_NULL)
        return;
    const auto text_of = [](sqlite3_value* value) {
        const auto* const text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return std::string_view(text, static_cast<size_t>(sqlite3_value_bytes(value)));
    };
    const std::string_view text = text_of(arguments[0]);
    // Comparing bytes is enough: in UTF-8 a character never matches from the middle of another.
    const size_t found = text.find(text_of(arguments[1]));
    if (found == std::string_view::npos) return sqlite3_result_int(context, 0);
    const auto starts_a_character = [](char byte) { return (static_cast<uchar>(byte) & 0xC0) != 0x80; };
    // Counts the bytes before the match that begin a character. In "价格", "格" is found at byte 3
    // with one character before it, so the result is 2. An empty part is found at 0 and gives 1.
    sqlite3_result_int64(context, std::ranges::count_if(text.substr(0, found), starts_a_character) + 1);
}

}  // namespace

SqliteStatements::SqliteStatements(sqlite3* connection) : connection_(connection) {
    sqlite3_create_function_v2(connection_, "strpos", 2,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, FindPart,
                               nullptr, nullptr, nullptr);
}

// Pointers that Prepared returned earlier are invalid after this.
void SqliteStatements::Forget() {
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    statements_.clear();
}

void SqliteStatements::Fail() const {
    throw DatabaseError("数据库错误：" + QString::fromUtf8(sqlite3_errmsg(connection_)));
}

sqlite3_stmt* SqliteStatements::Prepared(const QString& sql) {
    if (const auto found = statements_.find(sql); found != statements_.end()) return found->second;
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    // On success `rest` points just past the first statement: for "select 1; commit" at " commit",
    // which is refused below, while trailing blanks pass.
    if (sqlite3_prepare_v3(connection_, text.constData(), static_cast<int>(text.size()),
                           SQLITE_PREPARE_PERSISTENT, &statement, &rest) != SQLITE_OK) {
        Fail();
    }
    // SQLite would leave the rest of the text unread, and has nothing to run for a text without a statement.
    if (!statement || !QByteArrayView(rest, text.constData() + text.size()).trimmed().isEmpty()) {
        // Not in the cache yet, so it must be released here; finalizing a null statement does
        // nothing.
        sqlite3_finalize(statement);
        throw DatabaseError("数据库错误：Unable to execute multiple statements at a time");
    }
    // Emptied before the new statement is added, which would otherwise be finalized too.
    if (statements_.size() >= kMostStatements) Forget();
    return statements_.emplace(sql, statement).first->second;
}

int SqliteStatements::Run(const QString& sql, const Values& values, const std::function<void(Row)>& visit) {
    sqlite3_stmt* const statement = Prepared(sql);
    // An unfinished statement would hold the read lock.
    const auto reset = qScopeGuard([&] {
        // Runs also when the visitor throws. Resetting alone keeps the bindings, and with them the
        // copied texts and blobs.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    });
    // SQLite would silently take a missing value for NULL.
    if (sqlite3_bind_parameter_count(statement) != values.size())
        throw DatabaseError("数据库错误：Parameter count mismatch");
    for (int i = 0; i < values.size(); ++i) Bind(statement, i + 1, values[i]);

    const int columns = sqlite3_column_count(statement);
    QStringList names;
    for (int i = 0; i < columns; ++i) names << QString::fromUtf8(sqlite3_column_name(statement, i));
    RepeatedTexts texts(columns);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        // Filled in place: appending one value at a time costs more than reading it.
        Values row(columns);
        Value* const cells = row.data();
        for (int i = 0; i < columns; ++i) cells[i] = Read(statement, i, texts);
        if (visit) visit(Row::FromLists(names, std::move(row)));
    }
    // The message is read before the guard resets the statement.
    if (step != SQLITE_DONE) Fail();
    // sqlite3_changes keeps the count of an earlier change after a select, so a statement with
    // result columns reports 0.
    return columns > 0 ? 0 : sqlite3_changes(connection_);
}

}  // namespace mensaro
