#include "platform/db/snapshot.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <optional>

#include "platform/db/transaction.h"

namespace mensaro {
namespace {

constexpr int kSnapshotMark = 0x4D454E53;  // "MENS", in the file's application_id
constexpr int kBatchSize = 2000;
constexpr char kDamaged[] = "文件已损坏或不是备份文件：";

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

// A virtual table yields what its module computes, a generated column is computed as it is read, and an
// index on an expression or with a condition is computed when the file's integrity is checked: a small
// file could so give rows, texts or work without end. A backup holds none of them.
void RequireOrdinaryTables(Database& snapshot, const Schema& schema, const QString& file) {
    QStringList others =
        Texts(snapshot.OpenQuery("select name from pragma_table_list where schema = 'main' and type not in "
                                 "('table', 'view') order by name"),
              "name");
    QStringList required;
    for (const Schema::Table& table : schema.tables) required << table.name.toLower();
    for (const Row& row : snapshot.OpenQuery("select lower(t.name) as name, c.name as column_name from "
                                             "sqlite_master t, pragma_table_xinfo(t.name) c "
                                             "where t.type = 'table' and c.hidden <> 0 order by 1, c.cid")) {
        if (required.contains(row.Text("name"))) others << row.Text("name") + "." + row.Text("column_name");
    }
    others << Texts(snapshot.OpenQuery("select i.name from sqlite_master t, pragma_index_list(t.name) i "
                                       "where t.type = 'table' and (i.partial or exists (select 1 from "
                                       "pragma_index_xinfo(i.name) c where c.cid = -2)) order by 1"),
                    "name");
    if (!others.isEmpty()) throw Error("备份文件含有不是普通数据表的内容 " + Listed(others) + "：" + file);
}

// What a column of each type holds, and the condition that finds a value that it cannot hold. SQLite keeps
// whatever it is given, but an id beyond 32 bits reads back as the largest int, and PostgreSQL refuses it
// in its own words.
struct Holds {
    QString what;
    QString misfit;  // of the column %1
};

Holds HoldsOf(ColumnType type) {
    const QString whole = "是 -2147483648 到 2147483647 之间的整数";
    const QString out_of_range = "typeof(%1) <> 'integer' or %1 not between -2147483648 and 2147483647";
    switch (type) {
        case ColumnType::Id:
            return {"应当" + whole, "%1 is null or " + out_of_range};
        case ColumnType::Int:
            return {"应当" + whole, "%1 is not null and (" + out_of_range + ")"};
        case ColumnType::Float:
            return {"应当是有限的数字",
                    "%1 is not null and (typeof(%1) not in ('integer', 'real') or "
                    "abs(%1) > 1.7976931348623157e308)"};
        case ColumnType::Text:
            return {"应当是文字", "%1 is not null and typeof(%1) <> 'text'"};
        case ColumnType::DateTime:
            return {"应当是“年-月-日 时:分:秒”的时间",
                    "%1 is not null and (typeof(%1) <> 'text' or datetime(%1, '+0 seconds') is not %1)"};
        case ColumnType::Blob:
            return {"应当是二进制数据", "%1 is not null and typeof(%1) <> 'blob'"};
    }
    return {};
}

// Each table is read once, and the first row with a value that its column cannot hold names the column.
void RequireFittingValues(Database& snapshot, const Schema& schema, const QString& file) {
    const Catalogue catalogue(snapshot);
    for (const Schema::Table& table : schema.tables) {
        if (!catalogue.HasTable(table.name)) continue;
        QList<const Schema::Column*> columns;
        QStringList misfits;
        for (const Schema::Column& column : table.columns) {
            if (!catalogue.HasColumn(table.name, column.name)) continue;
            columns << &column;
            misfits << "(" + HoldsOf(column.type).misfit.arg(column.name) + ")";
        }
        const QString name = TableName(table.name);
        const std::optional<Row> found =
            snapshot.First(QString("select %1 from %2 where %3 limit 1")
                               .arg(misfits.join(", "), name, misfits.join(" or ")));
        if (found) {
            const Values flags = found->AllValues();
            const auto misfit = std::ranges::find_if(flags, [](const Value& flag) { return flag.Flag(); });
            const Schema::Column& column = *columns[misfit - flags.begin()];
            throw Error(QString("备份文件中数据列 %1.%2 有不合该列的值（%3）：%4")
                            .arg(table.name, column.name, HoldsOf(column.type).what, file));
        }
        if (table.HasId() &&
            snapshot.Exists(QString("select id from %1 group by id having count(*) > 1").arg(name)))
            throw Error(QString("备份文件中数据列 %1.id 有重复的值：%2").arg(table.name, file));
    }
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
    // Every check reads the file alone, so the shop is unchanged by any file they refuse.
    std::optional<Database> snapshot;
    try {
        snapshot.emplace(DatabaseAddress{.name = file, .read_only = true});
        if (snapshot->Scalar("pragma application_id").Int() != kSnapshotMark) throw Error(kDamaged + file);
        RequireOrdinaryTables(*snapshot, schema, file);
        // Read-only, the check of its integrity computes none of the checks that its tables declare.
        if (snapshot->Scalar("pragma integrity_check(1)").Text() != "ok") throw Error(kDamaged + file);
        RequireWholeSnapshot(*snapshot, schema, file);
        RequireFittingValues(*snapshot, schema, file);
    } catch (const DatabaseError&) {
        throw Error(kDamaged + file);  // SQLite's own words, for a file that is no database or cut short
    }
    ReplaceTables(*snapshot, db, schema, progress);
}

}  // namespace mensaro
