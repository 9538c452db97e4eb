// The reports and lists, each over a month and over a year.
#include "checkout/cash/cash_entries.h"
#include "checkout/cash/handover.h"
#include "checkout/closed/closed_bills.h"
#include "measures.h"
#include "members/accounts/members.h"
#include "members/queries/member_consumption.h"
#include "members/queries/member_records.h"
#include "reports/bills/bill_queries.h"
#include "reports/guests/guest_counts.h"
#include "reports/sales/sales.h"
#include "reports/staff/commissions.h"
#include "reports/takings/takings.h"
#include "settings/maintenance/operation_log.h"
#include "stock/documents/document_queries.h"
#include "stock/goods/stock_levels.h"

namespace mensaro {
namespace {

// Passed where a report takes the id of one guest or employee, to ask for all of them.
constexpr int kEverybody = 0;
constexpr int kRegularGuest = 19001;  // has a bill in the last month

using Days = const DayRange&;

// A report under the name that the table shows, without its period. `run` returns nothing, so
// whatever a report returns is dropped and only its time counts.
struct Query {
    QString name;
    std::function<void(Tdm&, Days)> run;
};

// Functions that can be called with just the till and the period stand here by name. The others
// are wrapped in a lambda that supplies their further arguments or converts the period. Names must
// differ from one another, since the medians are kept by name.
QList<Query> QueriesOfAnyPeriod() {
    return {
        {"settled bills", [](Tdm& dm, Days days) { QuerySettledBills(dm, {days}); }},
        {"bills on account", ListCreditBills},
        {"revenue", Revenue::Load},
        {"business statistics",
         [](Tdm& dm, Days days) { QueryBusinessStatistics(dm, days, StatisticsPeriod::Day); }},
        {"overall statistics", [](Tdm& dm, Days days) { OverallStatistics::Load(dm, TimeSpan::Of(days)); }},
        {"margin by line",
         [](Tdm& dm, Days days) { QueryMarginLines(dm, TimeSpan::Of(days), MarginKind::All); }},
        {"margin by day", [](Tdm& dm, Days days) { QueryMarginByDay(dm, days, MarginKind::All); }},
        {"dish sales", [](Tdm& dm, Days days) { DishSales::Load(dm, days); }},
        {"goods flow", QueryGoodsFlow},
        {"returned dishes",
         [](Tdm& dm, Days days) { SummarizeMarkedLines(QueryMarkedLines(dm, days, line_mark::kReturned)); }},
        {"named cooks", QueryNamedCookLines},
        {"commissions", [](Tdm& dm, Days days) { EarnedCommissions::Load(dm, days, kEverybody); }},
        {"handovers", [](Tdm& dm, Days days) { ListHandovers(dm, days.Begin(), days.End()); }},
        {"cash entries", [](Tdm& dm, Days days) { ListCashEntries(dm, days); }},
        {"operation log", [](Tdm& dm, Days days) { QueryOperationLog(dm, {days}); }},
        {"all guests' bills", [](Tdm& dm, Days days) { ConsumptionBills(dm, days, kEverybody); }},
        {"all guests' dishes", [](Tdm& dm, Days days) { ConsumptionGoods(dm, days, kEverybody); }},
        {"a member's bills", [](Tdm& dm, Days days) { ConsumptionBills(dm, days, kRegularGuest); }},
        {"a member's dishes", [](Tdm& dm, Days days) { ConsumptionGoods(dm, days, kRegularGuest); }},
        {"new members", MembersIssuedDuring},
        {"top-ups", [](Tdm& dm, Days days) { TopUpRecords(dm, {days}); }},
        {"opening balances", [](Tdm& dm, Days days) { OpeningBalanceRecords(dm, {days}); }},
        {"balance transfers", [](Tdm& dm, Days days) { BalanceTransferRecords(dm, {days}); }},
        {"redemptions", [](Tdm& dm, Days days) { RedemptionRecords(dm, {days}); }},
        {"purchases", [](Tdm& dm, Days days) { ListStockDocuments(dm, GoodsPurchases(), {days}); }},
        {"purchase lines", [](Tdm& dm, Days days) { ListStockDocumentLines(dm, GoodsPurchases(), {days}); }},
        {"purchase summary",
         [](Tdm& dm, Days days) { SummariseStockDocuments(dm, GoodsPurchases(), {days}); }},
    };
}

// Their windows offer no longer period than a month.
QList<Query> ShortQueries() {
    // These take just the first day of the period, or no period at all, so a year would measure
    // nothing that the month does not.
    return {
        {"guests by hour", [](Tdm& dm, Days days) { QueryGuestsByHour(dm, days.from); }},
        {"guests by day", [](Tdm& dm, Days days) { QueryGuestsByDay(dm, days.from); }},
        {"table use", [](Tdm& dm, Days days) { QueryTableUse(dm, days.from); }},
        {"coming reservations", [](Tdm& dm, Days days) { QueryComingReservations(dm, days.from); }},
        {"table states", [](Tdm& dm, Days) { QueryTableStates(dm); }},
        {"open bills", [](Tdm& dm, Days) { QueryOpenBills(dm); }},
        {"stock on hand", [](Tdm& dm, Days) { ListGoodsStock(dm, BenchShop::kWarehouse); }},
    };
}

}  // namespace

// Turns each query into a measure for its period, as in "month: revenue" and "year: revenue". The
// measures keep the default unit, milliseconds, and are not marked ageless, since they are judged
// by their limits alone.
Measures QueryMeasures() {
    Measures measures;
    const auto add = [&](const QString& period, DayRange days, double limit, const QList<Query>& queries) {
        for (const Query& query : queries) {
            // Captures by value: the measure runs long after the list of queries and the arguments
            // of `add` are gone. The inner lambda may use references, because Milliseconds calls
            // it at once.
            measures << Measure{period + query.name, limit, [=](BenchShop& shop) {
                                    return Milliseconds([&] { query.run(shop.dm, days); });
                                }};
        }
    };
    // The benchmark's own clock, not the real date, so the periods stay within the history that
    // FillShop writes however late the benchmark is run.
    const QDate today = BenchNow().date();
    // The limit also sets the number of samples: 300 ms gives 7 for a month, and 2000 ms gives 3
    // for a year.
    add("month: ", DayRange::Month(today), kMonthLimit, QueriesOfAnyPeriod() + ShortQueries());
    // Today is 2025-12-31 here, so the days from 1 January make a full year. A clock set to an
    // earlier day would shorten this period and make its figures look better.
    add("year: ", {{today.year(), 1, 1}, today}, kYearLimit, QueriesOfAnyPeriod());
    return measures;
}

}  // namespace mensaro
