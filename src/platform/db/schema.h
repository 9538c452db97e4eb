// A database's tables, columns and indexes, described once for both engines.
#pragma once

#include <QHash>

#include "platform/db/database.h"

namespace mensaro {

struct Schema {
    struct Column {
        QString name;
        ColumnType type;
        QString default_value;  // an SQL literal; empty for NULL
        int since = 1;          // the schema's version that added it
    };

    struct Table {
        QString name;
        int first_id = 1;
        QList<Column> columns;
        QStringList indexes;  // each a list of columns or expressions
        int since = 1;

        bool HasId() const { return columns.first().type == ColumnType::Id; }
    };

    // Reads the form that resources/schema.txt explains.
    static Schema Parse(const QString& text);

    // The latest version that a table or column names; 1 when none does.
    int Version() const;

    QList<Table> tables;
};

// What a database holds now.
class Catalogue {
public:
    explicit Catalogue(Database& db);

    bool HasTable(const QString& table) const { return types_.contains(table.toLower()); }
    bool HasColumn(const QString& table, const QString& column) const;
    QString TypeOf(const QString& table, const QString& column) const;

private:
    QHash<QString, QHash<QString, QString>> types_;
};

// Creates the tables, columns and indexes that the database lacks, and returns how many that were.
int ApplySchema(Database& db, const Schema& schema);

}  // namespace mensaro
