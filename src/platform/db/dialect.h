// The few pieces of SQL that differ between the two engines.
#pragma once

#include <QStringList>

namespace mensaro {

enum class Engine { Sqlite, Postgres };

enum class ColumnType { Id, Int, Float, Text, DateTime, Blob };

class Dialect {
public:
    explicit Dialect(Engine engine) : sqlite_(engine == Engine::Sqlite) {}

    // Expressions for the rules' queries. Keep these out of conditions, where they would defeat an index.
    QString ServerTime() const;
    QString DayOf(const QString& time) const;    // the text "yyyy-MM-dd"
    QString MonthOf(const QString& time) const;  // the text "yyyy-MM"
    QString HourOf(const QString& time) const;   // 0 to 23

    // Statements for the database layer itself.
    QStringList SessionSetUp() const;
    QString BeginWriting() const;
    QString BeginReading() const;
    QString TypeName(ColumnType type) const;
    QString ColumnCatalogue() const;  // rows of table_name, column_name and data_type, in lower case
    QString IndexCatalogue() const;   // rows of name
    QString NextId(const QString& table) const;
    QStringList SetNextId(const QString& table, int id) const;
    int RowsPerInsert() const { return sqlite_ ? 1 : 50; }  // only a server has round trips to save

private:
    bool sqlite_;
};

}  // namespace mensaro
