/*
 * Turns the schema's text into tables, columns and indexes, and brings a database up to them by
 * adding what it lacks. ApplySchema first reads the columns and index names that exist, has
 * MissingParts compare each table with them, and only then runs the collected statements, all in
 * one transaction. Parts are matched by name alone: nothing is dropped, and a changed type or
 * default does not reach a column that exists. The versions after `since` play no part in this;
 * they only feed Schema::Version.
 */
#include "platform/db/schema.h"

#include <QRegularExpression>

#include "platform/db/transaction.h"

namespace mensaro {
namespace {

ColumnType ParseType(const QString& word) {
    static const QHash<QString, ColumnType> kTypes = {
        {"id", ColumnType::Id},     {"int", ColumnType::Int},           {"float", ColumnType::Float},
        {"text", ColumnType::Text}, {"datetime", ColumnType::DateTime}, {"blob", ColumnType::Blob}};
    if (!kTypes.contains(word)) throw Error("Unknown column type in the schema: " + word);
    return kTypes[word];
}

// The words from `first` on, as pairs of a keyword and its value.
QHash<QString, QString> Options(const QStringList& words, int first, const QStringList& keywords) {
    QHash<QString, QString> options;
    // For "price float default 0 since 3" and `first` = 2, the pairs are default/0 and since/3. An
    // unknown keyword, or one with no value after it, throws.
    for (qsizetype i = first; i < words.size(); i += 2) {
        if (!keywords.contains(words[i]) || i + 1 == words.size())
            throw Error("Unexpected words in the schema: " + words.mid(i).join(' '));
        options[words[i]] = words[i + 1];
    }
    return options;
}

int Since(const QHash<QString, QString>& options) {
    bool number = false;
    const int version = options.value("since", "1").toInt(&number);
    if (!number || version < 1) throw Error("A version in the schema must be 1 or more: " + options["since"]);
    return version;
}

QString Definition(const Dialect& sql, const Schema::Column& column) {
    const QString definition = column.name + " " + sql.TypeName(column.type);
    return column.default_value.isEmpty() ? definition : definition + " default " + column.default_value;
}

// "Orders" with "shop_id, day desc" gives orders_by_shop_id_day_desc. The name is all that tells
// whether an index exists, so a changed list of columns makes a new index and leaves the old one
// in place.
QString IndexName(const Schema::Table& table, const QString& columns) {
    static const QRegularExpression kSeparators("\\W+");
    return (table.name + " by " + columns).toLower().split(kSeparators, Qt::SkipEmptyParts).join('_');
}

QStringList MissingParts(const Dialect& sql, const Schema::Table& table, const Catalogue& catalogue,
                         const QStringList& indexes) {
    const QString name = TableName(table.name);
    QStringList statements;
    if (catalogue.HasTable(table.name)) {
        for (const Schema::Column& column : table.columns) {
            if (catalogue.HasColumn(table.name, column.name)) continue;
            statements << QString("alter table %1 add column %2").arg(name, Definition(sql, column));
        }
    } else {
        QStringList definitions;
        for (const Schema::Column& column : table.columns) definitions << Definition(sql, column);
        statements << QString("create table %1 (%2)").arg(name, definitions.join(", "));
        // Runs only on creation, so a table that exists keeps its numbering even if its first id
        // changes in the schema.
        if (table.first_id != 1) statements << sql.SetNextId(table.name, table.first_id);
    }
    // Indexes come after the columns, since a new index may name a column that was added just
    // above.
    for (const QString& columns : table.indexes) {
        const QString index = IndexName(table, columns);
        if (!indexes.contains(index))
            statements << QString("create index %1 on %2 (%3)").arg(index, name, columns);
    }
    return statements;
}

}  // namespace

Schema Schema::Parse(const QString& text) {
    Schema schema;
    for (const QString& raw_line : text.split('\n')) {
        // Everything from the first # on is dropped, even inside a quoted default. Runs of spaces
        // shrink to one, so the split below yields no empty words.
        const QString line = raw_line.section('#', 0, 0).simplified();
        if (line.isEmpty()) continue;
        const QStringList words = line.split(' ');
        if (words[0] == "table") {
            const QHash<QString, QString> options = Options(words, 2, {"from", "since"});
            schema.tables << Table{.name = words.value(1),
                                   .first_id = options.value("from", "1").toInt(),
                                   .since = Since(options)};
        } else if (schema.tables.isEmpty()) {
            throw Error("Expected a table in the schema: " + line);
        } else if (words[0] == "index") {
            // The rest of the line stays one text, commas included: "index day, shop_id" is a
            // single index on two columns.
            schema.tables.last().indexes << line.section(' ', 1);
        } else {
            // A default must be a single word: in "default 'a b'" the value would be 'a, and b'
            // would then throw as an unknown keyword.
            const QHash<QString, QString> options = Options(words, 2, {"default", "since"});
            schema.tables.last().columns << Column{.name = words[0],
                                                   .type = ParseType(words.value(1)),
                                                   .default_value = options.value("default"),
                                                   .since = Since(options)};
        }
    }
    return schema;
}

int Schema::Version() const {
    int version = 1;
    for (const Table& table : tables) {
        version = std::max(version, table.since);
        for (const Column& column : table.columns) version = std::max(version, column.since);
    }
    return version;
}

Catalogue::Catalogue(Database& db) {
    for (const Row& row : db.OpenQuery(db.Sql().ColumnCatalogue())) {
        types_[row.Text("table_name")][row.Text("column_name")] = row.Text("data_type");
    }
}

// A table that is missing yields an empty hash, so the answer is false and not an error. Names are
// lowered because the catalogue's rows are in lower case.
bool Catalogue::HasColumn(const QString& table, const QString& column) const {
    return types_.value(table.toLower()).contains(column.toLower());
}

// Empty when the table or the column is missing.
QString Catalogue::TypeOf(const QString& table, const QString& column) const {
    return types_.value(table.toLower()).value(column.toLower());
}

int ApplySchema(Database& db, const Schema& schema) {
    Transaction transaction(db);
    const Catalogue catalogue(db);
    const QStringList indexes = Texts(db.OpenQuery(db.Sql().IndexCatalogue()), "name");
    QStringList statements;
    for (const Schema::Table& table : schema.tables)
        statements << MissingParts(db.Sql(), table, catalogue, indexes);
    for (const QString& sql : statements) db.ExecOnce(sql);
    transaction.Commit();
    // Statements prepared earlier may rest on the old columns: PostgreSQL refuses a prepared
    // "select *" whose result columns have changed.
    db.ForgetPreparedStatements();
    // Counts statements, so those that set a new table's first id are included.
    return statements.size();
}

}  // namespace mensaro
