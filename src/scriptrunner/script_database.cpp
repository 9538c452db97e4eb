/*
 * Runs whole SQL scripts on SQLite or PostgreSQL behind one interface. Open picks the database by
 * the prefix of `con`, and the constructors throw when it cannot be reached. Run returns the
 * number of changed rows; on failure it rolls back a transaction that the script left open and
 * throws the database's message.
 */
#include "scriptrunner/script_database.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QUrl>
#include <QUrlQuery>

#include <stdexcept>

#include "scriptrunner/text_files.h"

namespace brevanto {
namespace {

class Sqlite : public ScriptDatabase {
public:
    explicit Sqlite(const QString& file) {
        constexpr int kPatienceMs = 10000;
        sqlite3* db = nullptr;
        const int result = sqlite3_open_v2(file.toUtf8(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // Takes ownership before the check, since SQLite usually hands out a handle even when
        // opening fails, and that must be closed too.
        db_.reset(db);
        if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
        sqlite3_busy_timeout(db, kPatienceMs);
        Sqlite::Run("pragma schema_version");  // opening alone does not read the file
    }

    qint64 Run(const QString& script) override {
        // The counter runs for the whole connection, so the script's share is the difference: 120
        // before and 125 after make 5.
        const qint64 before = sqlite3_total_changes64(db_.get());
        if (Execute(script.toUtf8())) return sqlite3_total_changes64(db_.get()) - before;
        // Copies the message first, because the rollback would replace it.
        const std::runtime_error error(sqlite3_errmsg(db_.get()));
        // Autocommit is off while a transaction is open. Left so, the next script would run inside
        // it.
        if (!sqlite3_get_autocommit(db_.get())) Execute("rollback");
        throw error;
    }

private:
    bool Execute(const char* sql) {
        return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db_{nullptr, sqlite3_close};
};

class Postgres : public ScriptDatabase {
public:
    Postgres(const QString& uri, const QDir& program_folder) {
        // Named variables, since `values` only points to their bytes, which must last until the
        // connection is made.
        const QByteArray address = uri.toUtf8();
        const QString passfile = QUrlQuery(QUrl(uri)).queryItemValue("passfile", QUrl::FullyDecoded);
        const QByteArray full_passfile =
            passfile.isEmpty() ? "" : QFile::encodeName(program_folder.filePath(passfile));
        // What follows "dbname" overrides the URI, unless it is empty.
        const char* keys[] = {"connect_timeout", "dbname",           "passfile",
                              "client_encoding", "application_name", nullptr};
        const char* values[] = {"5", address, full_passfile, "UTF8", "brevanto", nullptr};
        // The true lets "dbname" carry a whole URI instead of a mere name.
        db_.reset(PQconnectdbParams(keys, values, true));
        if (PQstatus(db_.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(db_.get()));
    }

    qint64 Run(const QString& script) override {
        // Reconnects if the connection has dropped since the last script; should that fail,
        // sending reports it.
        if (PQstatus(db_.get()) != CONNECTION_OK) PQreset(db_.get());
        if (!PQsendQuery(db_.get(), script.toUtf8())) throw std::runtime_error(PQerrorMessage(db_.get()));
        qint64 changed = 0;
        std::string error;
        // PQexec would return only the last result, while this sees one for each statement and
        // adds up their rows. It has to read on to the null even after an error, or the connection
        // would not accept the next command.
        while (const Result result{PQgetResult(db_.get()), PQclear}) {
            if (error.empty()) error = PQresultErrorMessage(result.get());
            changed += RowsChanged(result.get());
            LeaveCopyMode(PQresultStatus(result.get()));
        }
        if (error.empty()) return changed;
        if (PQtransactionStatus(db_.get()) == PQTRANS_INERROR) PQclear(PQexec(db_.get(), "rollback"));
        throw std::runtime_error(error);
    }

private:
    using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

    static qint64 RowsChanged(PGresult* result) {
        // The status of a select carries a row count too, so the command word decides: "UPDATE 3"
        // counts 3, "SELECT 3" counts 0.
        const QByteArray command = QByteArray(PQcmdStatus(result)).split(' ').first();
        const bool changes =
            command == "INSERT" || command == "UPDATE" || command == "DELETE" || command == "MERGE";
        return changes ? QByteArray(PQcmdTuples(result)).toLongLong() : 0;
    }

    // A copy from or to the client would wait for ever.
    void LeaveCopyMode(ExecStatusType status) {
        if (status == PGRES_COPY_IN) PQputCopyEnd(db_.get(), "脚本不能提供 COPY 的数据");
        // Rows copied out are read and dropped; each is allocated by libpq and must be freed.
        for (char* row = nullptr; status == PGRES_COPY_OUT && PQgetCopyData(db_.get(), &row, false) > 0;)
            PQfreemem(row);
    }

    std::unique_ptr<PGconn, decltype(&PQfinish)> db_{nullptr, PQfinish};
};

}  // namespace

std::unique_ptr<ScriptDatabase> ScriptDatabase::Open(const QDir& program_folder) {
    const QString settings = ReadTextFile(program_folder.filePath(kSettingsFile));
    const QString con = IniValue(settings, "connection", "con");
    if (con.startsWith("postgresql://")) return std::make_unique<Postgres>(con, program_folder);
    if (!con.startsWith("sqlite:")) throw std::runtime_error("没有设置数据库连接");

    const QString folder = IniValue(settings, "connection", "datapath").replace('\\', '/');
    // With `con` sqlite:shop.db and `datapath` a\b, this opens data/a/b/shop.db in the program
    // folder.
    return std::make_unique<Sqlite>(program_folder.filePath("data/" + folder + "/" + con.section(':', 1)));
}

}  // namespace brevanto
