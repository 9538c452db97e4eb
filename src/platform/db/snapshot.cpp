#include "platform/db/snapshot.h"

#include <QFile>
#include <QScopeGuard>

#include "platform/db/transaction.h"

namespace mensaro {
namespace {

constexpr int kSnapshotMark = 0x4D454E53;  // "MENS", in the file's application_id
constexpr int kBatchSize = 2000;

qint64 CountRows(Database& db, const Schema& schema, const Catalogue& catalogue) {
    qint64 total = 0;
    for (const Schema::Table& table : schema.tables) {
        if (catalogue.HasTable(table.name))
            total += db.Scalar("select count(*) from " + TableName(table.name)).Int();
    }
    return total;
}

void CopyRows(Database& from, Database& to, const Schema::Table& table, const Catalogue& source,
              const std::function<void(qint64)>& copied) {
    QStringList columns;
    for (const Schema::Column& column : table.columns) {
        if (source.HasColumn(table.name, column.name)) columns << column.name;
    }
    Rows batch;
    const auto flush = [&] {
        to.InsertAll(table.name, batch);
        copied(batch.size());
        batch.clear();
    };
    from.ForEach(QString("select %1 from %2 order by 1").arg(columns.join(", "), TableName(table.name)), {},
                 [&](Row row) {
                     batch << std::move(row);
                     if (batch.size() == kBatchSize) flush();
                 });
    flush();
}

void ReplaceTables(Database& from, Database& to, const Schema& schema, const Progress& progress) {
    Transaction reading(from, Transaction::Reading);
    Transaction writing(to);
    const Catalogue source(from);
    const qint64 total = CountRows(from, schema, source);
    qint64 done = 0;
    for (const Schema::Table& table : schema.tables) {
        const QString name = TableName(table.name);
        to.ExecSql("delete from " + name);
        if (!source.HasTable(table.name)) continue;
        CopyRows(from, to, table, source, [&](qint64 count) {
            done += count;
            if (progress) progress(done, total);
        });
        if (table.HasId()) {
            const int after_last = to.Scalar("select max(id) from " + name).Int() + 1;
            to.SetNextId(table.name, std::max(from.NextId(table.name), after_last));
        }
    }
    writing.Commit();
}

// "a、b、c", or the first few of a long list and how many there are.
QString Listed(const QStringList& names) {
    constexpr int kShown = 5;
    if (names.size() <= kShown) return names.join("、");
    return names.first(kShown).join("、") + QString(" 等 %1 个").arg(names.size());
}

// Restoring empties every table first, so a file that lacks one of the tables that its version wrote, or
// holds a view in its place, would leave that table empty.
void RequireWholeSnapshot(Database& snapshot, const Schema& schema, const QString& file) {
    const int version = std::max(1, snapshot.Scalar("pragma user_version").Int());
    if (version > schema.Version()) throw Error("备份文件来自更新版本的程序，请先升级本程序：" + file);
    const Catalogue catalogue(snapshot);
    QStringList tables;
    QStringList columns;
    for (const Schema::Table& table : schema.tables) {
        if (table.since > version) continue;
        if (!catalogue.HasTable(table.name)) {
            tables << table.name;
            continue;
        }
        for (const Schema::Column& column : table.columns) {
            if (column.since <= version && !catalogue.HasColumn(table.name, column.name))
                columns << table.name + "." + column.name;
        }
    }
    if (!tables.isEmpty()) throw Error("备份文件不完整，缺少数据表 " + Listed(tables) + "：" + file);
    if (!columns.isEmpty()) throw Error("备份文件不完整，缺少数据列 " + Listed(columns) + "：" + file);
}

}  // namespace

void SaveSnapshot(Database& db, const Schema& schema, const QString& file, const Progress& progress) {
    const QString draft = file + ".part";
    QFile::remove(draft);
    const auto remove_draft = qScopeGuard([&] { QFile::remove(draft); });
    {
        Database snapshot({.name = draft}, Database::IfMissing::Create);
        snapshot.ExecOnce("pragma journal_mode = delete");  // one file, also while it is read
        Schema unindexed = schema;
        for (Schema::Table& table : unindexed.tables) table.indexes.clear();
        ApplySchema(snapshot, unindexed);
        ReplaceTables(db, snapshot, schema, progress);
        snapshot.ExecOnce(QString("pragma user_version = %1").arg(schema.Version()));  // what it must hold
        snapshot.ExecOnce(QString("pragma application_id = %1").arg(kSnapshotMark));
    }
    QFile::remove(file);
    if (!QFile::rename(draft, file)) throw Error("无法写入文件 " + file);
}

void RestoreSnapshot(Database& db, const Schema& schema, const QString& file, const Progress& progress) {
    Database snapshot({.name = file, .read_only = true});
    if (snapshot.Scalar("pragma application_id").Int() != kSnapshotMark)
        throw Error("不是本系统的备份文件：" + file);
    if (snapshot.Scalar("pragma integrity_check(1)").Text() != "ok") throw Error("备份文件已损坏：" + file);
    RequireWholeSnapshot(snapshot, schema, file);
    ReplaceTables(snapshot, db, schema, progress);
}

}  // namespace mensaro
