/*
 * Counts guests by hour and day, uses and reservations of tables by day, and tables by state. The
 * database groups the rows, and hashes keyed by the text of the hour or date hold the counts.
 * Loops over the full day, month or list of tables then build the result, so that times and tables
 * without a count appear too.
 */
#include "reports/guests/guest_counts.h"

#include "reports/common/figures.h"

namespace mensaro {
namespace {

constexpr int kHoursPerDay = 24;

// The guests of the chosen rows of xs, by the value of `key`.
QHash<QString, int> GuestsBy(Tdm& dm, const QString& key, const QString& from, const Where& where) {
    // Hours or days without rows get no entry, and the callers' value() then yields 0.
    QHash<QString, int> guests;
    for (const Row& row : dm.db.OpenQuery(
             QString("select %1 as sj, sum(xs.rs) as zrs from %2%3 group by 1").arg(key, from, where.Sql()),
             where.Parameters()))
        guests[row.Text("sj")] = row.Int("zrs");
    return guests;
}

Rows AllTables(Tdm& dm) {
    return dm.db.OpenQuery("select id, leixing as lx, zbianhao as zbh from zy order by id");
}

// Gives each table the number of its rows of `source` on each of the days.
Rows WithDayCounts(Tdm& dm, Rows tables, const QString& source, const QString& time, const DayRange& days,
                   Where where) {
    where.During(time, days);
    QHash<std::pair<int, QString>, int> counts;
    // Rows without a zy_id are counted under 0, the id that QueryTableUse gives its takeaway row.
    const QString sql =
        "select coalesce(zy_id, 0) as zy_id, %1 as rq, count(*) as zy_sysl from %2%3 group by 1, 2";
    for (const Row& row :
         dm.db.OpenQuery(sql.arg(dm.db.Sql().DayOf(time), source, where.Sql()), where.Parameters()))
        counts[{row.Int("zy_id"), row.Text("rq")}] = row.Int("zy_sysl");

    // Both ends are included, so a month of 30 days sets the fields of days 0 to 29 on each table.
    for (int day = 0; day <= days.from.daysTo(days.to); ++day) {
        const QString date = FormatDate(days.from.addDays(day));
        for (Row& table : tables) {
            const int count = counts.value({table.Id(), date});
            // A day without rows gets a null Value instead of the number 0.
            table.Set(DayCountField(day), count == 0 ? Value() : Value(count));
        }
    }
    return tables;
}

}  // namespace

Rows QueryGuestsByHour(Tdm& dm, QDate day) {
    // Puts the three queries below into one reading transaction, which lasts until the function
    // returns.
    const Transaction reading(dm.db, Transaction::Reading);
    const auto by_hour = [&](const QString& time, const QString& from, Where where = {}) {
        return GuestsBy(dm, dm.db.Sql().HourOf(time), from, where.During(time, DayRange::Day(day)));
    };
    const QHash<QString, int> arrived = by_hour("kssj", "xs");
    // Counts the tables that have a jssj of their own. The query after it adds tables of merged
    // bills whose jssj is NULL or not after UnsetTime, by the header's time, so that no table's
    // guests leave twice.
    const QHash<QString, int> left = by_hour("jssj", "xs");
    // Paying a merged bill stamps only its header.
    const QHash<QString, int> left_together =
        by_hour("header.jssj", "\"union\" header join xs on xs.union_id = header.id",
                Where().Add("header.djzt <> ? and coalesce(xs.jssj, ?) <= ?",
                            {BillState::Open, UnsetTime(), UnsetTime()}));
    Rows hours;
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
        // The key has no leading zero, "9" and not "09", and must match the text that HourOf
        // yields.
        const QString key = QString::number(hour);
        hours << Row{
            {"sj", hour}, {"jdrs", arrived.value(key)}, {"ldrs", left.value(key) + left_together.value(key)}};
    }
    return hours;
}

Rows QueryGuestsByDay(Tdm& dm, QDate day_in_month) {
    const DayRange month = DayRange::Month(day_in_month);
    const QHash<QString, int> arrived =
        GuestsBy(dm, dm.db.Sql().DayOf("kssj"), "xs", Where().During("kssj", month));
    Rows days;
    // `sj` is the day of the month, while the lookup uses the whole date as FormatDate writes it,
    // which must match the text from DayOf.
    for (QDate day = month.from; day <= month.to; day = day.addDays(1))
        days << Row{{"sj", day.day()}, {"jdrs", arrived.value(FormatDate(day))}};
    return days;
}

// `day` counts from 0 at the first day of the period: 0 gives "one" and 30 gives "thirtyOne".
// There are 31 names, so a longer period has no field for its last days. The uneven capitals, as
// in "twentyfive" and "twentySix"-style names, belong to the field names.
QString DayCountField(int day) {
    static const QStringList kFields = QString(
                                           "one two three four five six seven eight nine ten eleven twelve "
                                           "thirteen fourteen fifteen sixteen "
                                           "seventeen eighteen nineteen twenty twentyOne twentyTwo "
                                           "twentyThree twentyFour twentyfive twentysix "
                                           "twentySeven twentyEight twentyNine thirty thirtyOne")
                                           .split(' ');
    return kFields.at(day);
}

Rows QueryTableUse(Tdm& dm, QDate day_in_month) {
    // Takes up the rows of xs without a table, which WithDayCounts files under id 0.
    const Row takeaway = {{"id", 0}, {"lx", kTakeaway}, {"zbh", "外卖台位"}};
    return WithDayCounts(dm, Rows{takeaway} + AllTables(dm), "xs", "kssj", DayRange::Month(day_in_month),
                         Where().Add("djzt <> ?", {BillState::Open}));
}

Rows QueryComingReservations(Tdm& dm, QDate first_day) {
    // The range includes its last day, hence the -1. kReservationOutlookDays must not exceed the
    // 31 names of DayCountField.
    return WithDayCounts(dm, AllTables(dm), "khydtw", "ydriqi",
                         {first_day, first_day.addDays(kReservationOutlookDays - 1)},
                         Where().Add("coalesce(ydzt_id, 0) <> ?", {ReservationState::Ended}));
}

Rows QueryTableStates(Tdm& dm) {
    // Each table comes as a row with `total` 1, which SumByKey adds up by state. An empty or NULL
    // zhuangtai counts as free, so one table of each kind and one marked kFree make a single row
    // with total 3.
    return SumByKey(dm.db.OpenQuery("select coalesce(nullif(zhuangtai, ''), ?) as zt, 1 as total from zy",
                                    {table_state::kFree}),
                    {"zt"}, {"total"});
}

}  // namespace mensaro
