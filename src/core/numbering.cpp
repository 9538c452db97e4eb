#include "core/numbering.h"

#include <QRegularExpression>

#include "platform/text/strings.h"

namespace mensaro {
namespace {

enum BillNumberRule { kDaily = 0, kRunning = 1, kPrevious = 2 };

// Adds `step` to the counter row that `where` selects, or starts one at 1, and returns the row.
Row Count(Tdm& dm, const QString& table, const Where& where, const Row& new_row, int step = 1) {
    Transaction transaction(dm.db);
    std::optional<Row> counter =
        dm.db.First("select * from " + table + where.Sql() + " order by id", where.Parameters());
    if (counter) {
        counter->Set("bh", counter->Int("bh") + step);
        dm.db.Update(table, counter->Id(), counter->Only({"bh"}));
    } else {
        counter = new_row.With({{"bh", 1}, {"riqi", dm.Now()}});
        dm.db.Insert(table, *counter);
    }
    transaction.Commit();
    return *counter;
}

}  // namespace

QString NextBillNo(Tdm& dm) {
    const int rule = dm.TimeSettings.jzdno;
    const QDate today = dm.Today();
    Where where;
    where.Add("sz = ?", {rule});
    if (rule == kDaily) where.During("riqi", DayRange::Day(today));
    const Row counter = Count(dm, "jzdpx", where, {{"sz", rule}, {"lastbh", ""}}, rule == kPrevious ? 0 : 1);
    if (rule == kPrevious) return counter.Text("lastbh");
    if (rule == kRunning) return ZeroPad(counter.Int("bh"), 10);
    return today.toString("yyyyMMdd") + ZeroPad(counter.Int("bh"), 4);
}

QString NextDocumentNo(Tdm& dm, const QString& column, const QString& table, const QString& prefix) {
    const QString stem = prefix + dm.Today().toString("yyMMdd");
    const QRegularExpression own_number("^" + QRegularExpression::escape(stem) + "([0-9]{1,15})$");
    const QString sql = QString("select %1 from %2 where %1 like ?").arg(column, table);
    qint64 highest = 0;
    for (const QString& number : Texts(dm.db.OpenQuery(sql, {stem + "%"}), column)) {
        highest = std::max(highest, own_number.match(number).captured(1).toLongLong());
    }
    return stem + ZeroPad(highest + 1, 4);
}

int NextDailyPrintNo(Tdm& dm) {
    return Count(dm, "dypx", Where().During("riqi", DayRange::Day(dm.Today())), {}).Int("bh");
}

}  // namespace mensaro
