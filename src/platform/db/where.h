// Builds a query's conditions together with their parameters.
#pragma once

#include "platform/db/value.h"
#include "platform/text/dates.h"

namespace mensaro {

//   Where where;
//   where.During("riqi", days).Contains({"zbianhao", "bz"}, search);
//   if (supplier != 0) where.Add("gsh_id = ?", {supplier});
//   db.OpenQuery("select * from jh" + where.Sql() + " order by id", where.Parameters());
class Where {
public:
    Where& Add(const QString& condition, const Values& values = {});
    Where& During(const QString& column, const DayRange& days);
    // One of the columns holds the text, in any case; "%" and "_" are ordinary. An empty text adds nothing.
    Where& Contains(const QStringList& columns, const QString& text);
    // An empty list matches no row.
    Where& In(const QString& column, const QList<int>& ids);

    // " where (a) and (b)", or nothing when there is no condition.
    QString Sql() const;
    const Values& Parameters() const { return values_; }

private:
    QStringList conditions_;
    Values values_;
};

// "?, ?, ?"
QString Placeholders(qsizetype count);

}  // namespace mensaro
