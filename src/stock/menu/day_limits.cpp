/*
 * Keeps the sold-out limits in sp_gq, where a row counts as a limit only if it is dated today and
 * has a quantity. Reading, lowering and raising all use that one condition, so a limit set
 * yesterday lapses without any cleaning up. Saving reuses a dish's newest row and dates it now,
 * which brings an old row back into force.
 */
#include "stock/menu/day_limits.h"

#include "stock/quantities.h"

namespace mensaro {
namespace {

Where InForce(const Tdm& dm) {
    return Where().During("riqi", DayRange::Day(dm.Today())).Add("shuliang is not null");
}

void SaveDayLimit(Tdm& dm, int sp_id, std::optional<double> limit) {
    if (!limit) {
        dm.db.ExecSql("update sp_gq set shuliang = null where sp_id = ?", {sp_id});
        return;
    }
    // A dish without a row yields the id 0, with which Save adds one. Otherwise the newest row is
    // overwritten, whatever its date.
    const int id =
        dm.db.Scalar("select id from sp_gq where sp_id = ? order by riqi desc limit 1", {sp_id}).Int();
    dm.db.Save("sp_gq", id, {{"sp_id", sp_id}, {"shuliang", *limit}, {"riqi", dm.Now()}});
}

}  // namespace

std::optional<double> DayLimit(Tdm& dm, int sp_id) {
    const Where where = InForce(dm).Add("sp_id = ?", {sp_id});
    const Value limit = dm.db.Scalar("select shuliang from sp_gq" + where.Sql(), where.Parameters());
    return limit.IsNull() ? std::nullopt : std::optional(limit.Number());
}

QHash<int, double> DayLimits(Tdm& dm) {
    const Where where = InForce(dm);
    QHash<int, double> limits;
    for (const Row& row :
         dm.db.OpenQuery("select sp_id, shuliang from sp_gq" + where.Sql(), where.Parameters())) {
        limits[row.Int("sp_id")] = row.Number("shuliang");
    }
    return limits;
}

void LowerDayLimit(Tdm& dm, int sp_id, double quantity) {
    RaiseDayLimit(dm, sp_id, -quantity);
}

// Adds inside the database, so no value read earlier is written back. With a limit of 1, lowering
// by 2 adds -2 and leaves -1. Without a limit in force no row matches and nothing changes.
void RaiseDayLimit(Tdm& dm, int sp_id, double quantity) {
    const Where where = InForce(dm).Add("sp_id = ?", {sp_id});
    // The quantity must come first: its placeholder stands in the set clause, ahead of those in
    // the where clause.
    dm.db.ExecSql("update sp_gq set " + AddingTo("shuliang") + where.Sql(),
                  Values{RoundQuantity(quantity)} + where.Parameters());
}

void SaveDayLimits(Tdm& dm, const QMap<int, std::optional<double>>& limits) {
    Transaction transaction(dm.db);
    for (const auto& [sp_id, limit] : limits.asKeyValueRange()) SaveDayLimit(dm, sp_id, limit);
    transaction.Commit();
}

}  // namespace mensaro
