#include "shop_data.h"

#include <QCryptographicHash>

#include "core/shop_schema.h"
#include "platform/db/transaction.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"

namespace mensaro {
namespace {

// One row for each bill, 274 a day from ten in the morning. `shift` is the handover that has counted it: two
// a day, and none yet for the last evening.
constexpr char kTicks[] =
    "insert into ticks with recursive counted(n) as (select 1 union all select n + 1 from counted where n < "
    "300000) "
    "select n, %1, %2, ((n - 1) / 137 + 1) % 2190 "
    "from (select n, (n - 1) / 274 * 86400 + (n - 1) % 274 * 150 as seconds from counted) timed";

QString SecondsAfter(Engine engine, const QString& time) {
    return QString(engine == Engine::Sqlite ? "datetime('%1', seconds || ' seconds')"
                                            : "timestamp '%1' + seconds * interval '1 second'")
        .arg(time);
}

QByteArray Script(const QString& name) {
    return ReadFile(SOURCE_FOLDER "/bench/data/" + name);
}

void RunScript(Database& db, const QString& name) {
    for (const QString& sql : QString(Script(name)).split(";\n", Qt::SkipEmptyParts)) db.ExecOnce(sql);
}

}  // namespace

QDateTime BenchNow() {
    return ParseDateTime(u"2025-12-31 21:00:00");
}

void FillShop(Database& db, Age age) {
    const Engine engine = db.Address().engine;
    Schema without_indexes = ShopSchema();  // they are quicker to build at the end
    for (Schema::Table& table : without_indexes.tables) table.indexes.clear();

    Transaction transaction(db);
    ApplySchema(db, without_indexes);
    db.ExecOnce(
        "create table ticks (n integer primary key, opened timestamp, closed timestamp, shift integer)");
    db.ExecOnce(QString(kTicks).arg(SecondsAfter(engine, "2023-01-02 10:00:00"),
                                    SecondsAfter(engine, "2023-01-02 10:45:00")));
    RunScript(db, "shop.sql");
    if (age == Age::ThreeYears) RunScript(db, "history.sql");
    db.ExecOnce("drop table ticks");
    for (const Schema::Table& table : ShopSchema().tables) {
        const int last = table.HasId() ? db.Scalar("select max(id) from " + TableName(table.name)).Int() : 0;
        if (last > 0) db.SetNextId(table.name, last + 1);
    }
    ApplySchema(db, ShopSchema());
    transaction.Commit();

    // A server does this by itself over the years. Nobody does it for an SQLite file.
    if (engine == Engine::Postgres) db.ExecOnce("vacuum analyze");
}

QString ShopDataDigest() {
    const QByteArray sources = ReadFile(":/schema.txt") + kTicks + Script("shop.sql") + Script("history.sql");
    return QCryptographicHash::hash(sources, QCryptographicHash::Sha1).toHex();
}

}  // namespace mensaro
