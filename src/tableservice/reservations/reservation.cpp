/*
 * A reservation is a khyd row with its tables in khydtw, its dishes in khydsp and the parts of set
 * dishes in khydsp_dbmx. Saving checks the input, then replaces all detail rows in one
 * transaction, carrying over the marks of deposits that were already counted. Each khydtw row
 * repeats the span and the state, because the search for taken tables reads only that table. Every
 * change of state therefore goes through EndPending, which updates both.
 */
#include "tableservice/reservations/reservation.h"

#include "core/sms.h"
#include "tableservice/map/dining_table.h"

namespace mensaro {
namespace {

constexpr int kShortestSpanSeconds = 30 * 60;
constexpr int kLeastNoticeSeconds = 10 * 60;

QString TableCodes(const Reservation& reservation) {
    return Texts(reservation.tables, "zy_mingcheng").join(',');
}

// The handovers that have counted the deposits, by table. A counted deposit keeps its mark, also where it
// moves to another table; one that is paid after the handover has none.
QHash<int, Value> CountedDeposits(Tdm& dm, const Reservation& reservation) {
    const Rows counted = dm.db.OpenQuery(
        "select zy_id, ydjine, isUpload from khydtw where khyd_id = ? and isUpload > 0 and ydjine > 0 order "
        "by id",
        {reservation.id});
    QHash<int, Value> handovers;
    for (const Row& table : counted) handovers[table.Int("zy_id")] = table["isUpload"];
    // What is left in `moved` is counted money that no longer sits on its old table. Say tables 1
    // and 2 had 100 and 50 counted, and now 2 has 50 and 3 has 100: moved is 150 - 50 = 100, table
    // 3 takes over the mark, and moved drops to 0. A further 20 on table 4 would then count as
    // new.
    double moved = Sum(counted, "ydjine");
    for (const Row& table : reservation.tables) {
        if (handovers.contains(table.Int("zy_id"))) moved -= table.Number("ydjine");
    }
    for (const Row& table : reservation.tables) {
        const double deposit = RoundTo(table.Number("ydjine"));
        // A deposit takes the mark only if it fits into `moved` as a whole. With nothing counted
        // `moved` is 0, so every positive deposit is skipped here and counted.last() is not
        // reached on an empty list.
        if (handovers.contains(table.Int("zy_id")) || deposit <= 0 || deposit > RoundTo(moved)) continue;
        handovers[table.Int("zy_id")] = counted.last()["isUpload"];
        moved -= deposit;
    }
    return handovers;
}

void RemoveStoredDetails(Tdm& dm, int id) {
    // Checked inside the caller's transaction, so a reservation that has arrived or lapsed while
    // it was being edited is not overwritten.
    if (!IsPending(dm.db.Get("khyd", id))) throw Refusal("只有有效的预订可以修改");
    // The parts go first, because they can only be found through the khydsp rows deleted next.
    dm.db.ExecSql("delete from khydsp_dbmx where khydsp_id in (select id from khydsp where khyd_id = ?)",
                  {id});
    dm.db.ExecSql("delete from khydsp where khyd_id = ?", {id});
    dm.db.ExecSql("delete from khydtw where khyd_id = ?", {id});
}

void WriteTables(Tdm& dm, int id, const Reservation& reservation, const QHash<int, Value>& handovers) {
    // The reservation's own id is left out, so it does not block itself when it is saved again.
    const QList<int> taken = TakenTableIds(dm, reservation.span, id);
    const QList<int> with_dishes = Ints(reservation.dishes, "zy_id");
    for (const Row& table : reservation.tables) {
        const int table_id = table.Int("zy_id");
        if (taken.contains(table_id))
            throw Refusal(table.Text("zy_mingcheng") + " 该台位已经被占用，不能添加");
        // A dish with zy_id 0 is for every table and sets is_dc on all rows; a dish for table 7
        // sets it on that row only. isUpload is 0 for a deposit that no handover has counted.
        dm.db.Insert("khydtw",
                     table.Only({"zy_id", "zy_mingcheng", "zyfl_id"})
                         .With({{"khyd_id", id},
                                {"rs", table.Int("rs")},
                                {"ydjine", RoundTo(table.Number("ydjine"))},
                                {"ydriqi", reservation.span.ydriqi},
                                {"qxriqi", reservation.span.qxriqi},
                                {"is_dc", with_dishes.contains(0) || with_dishes.contains(table_id)},
                                {"ydzt_id", ReservationState::Pending},
                                {"isUpload", handovers.value(table_id, 0)}}));
    }
}

void WriteDishes(Tdm& dm, int id, const Rows& dishes) {
    for (const Row& dish : dishes) {
        const Row row = dish.Only({"sp_id", "sp_sfdb", "danjia", "shuliang", "zy_id", "zy_mingcheng"});
        const int dish_id = dm.db.Insert(
            "khydsp",
            row.With({{"khyd_id", id}, {"jine", RoundTo(dish.Number("danjia") * dish.Number("shuliang"))}}));
        // A set dish gets its own copy of its parts, so later changes to dbspmx do not alter what
        // was booked until the reservation is saved again.
        if (!dish.Flag("sp_sfdb")) continue;
        dm.db.ExecSql(
            "insert into khydsp_dbmx (khydsp_id, sp_id, mx_id, shuliang) "
            "select cast(? as integer), spid, mxid, shuliang from dbspmx where spid = ? order by id",
            {dish_id, dish["sp_id"]});
    }
}

// `condition` is one that both khyd and khydtw can answer, with {id} for the reservation's id.
void EndPending(Tdm& dm, QString condition, const Value& parameter, ReservationState state,
                const QString& text) {
    // Testing ydzt_id = 0 in both updates is what leaves ended and arrived reservations alone.
    // SeatReservation calls this through MarkArrived while its own transaction is open, so
    // transactions have to nest.
    Transaction transaction(dm.db);
    // "{id} = ?" becomes "id = ?" here and "khyd_id = ?" below. replace() changes the string in
    // place, so this statement works on a copy and leaves the placeholder for the second.
    dm.db.ExecSql("update khyd set ydzt_id = ?, ydzt = ? where ydzt_id = 0 and " +
                      QString(condition).replace("{id}", "id"),
                  {state, text, parameter});
    dm.db.ExecSql(
        "update khydtw set ydzt_id = ? where ydzt_id = 0 and " + condition.replace("{id}", "khyd_id"),
        {state, parameter});
    transaction.Commit();
}

}  // namespace

void ReservationSpan::Check() const {
    // 18:00 to 18:29 is 1740 seconds and is refused, 18:30 gives 1800 and passes. An end before
    // the start gives a negative number and is refused too.
    if (ydriqi.secsTo(qxriqi) < kShortestSpanSeconds)
        throw Refusal("取消日期 和 预订日期之间 至少要相隔 30 分钟");
}

bool ReservationSpan::StartsInTime(const QDateTime& now) const {
    return now.secsTo(ydriqi) >= kLeastNoticeSeconds;
}

Rows ListReservations(Tdm& dm, bool pending_only) {
    return dm.db.OpenQuery(
        QString("select * from khyd %1 order by id").arg(pending_only ? "where ydzt_id = 0" : ""));
}

Reservation LoadReservation(Tdm& dm, int id) {
    const Row header = dm.db.Get("khyd", id);
    // The left joins keep a table or dish whose zyfl or sp row is gone, with the joined names
    // null. Dish prices are those stored with the reservation, not the menu's.
    return {.id = id,
            .customer = header.Only({"xingming", "dianhua", "shouji", "beizhu"}),
            .span = {header.Time("ydriqi"), header.Time("qxriqi")},
            .tables = dm.db.OpenQuery(
                "select zy_id, zy_mingcheng, zyfl_id, zyfl.mingcheng as zy_leixing, rs, ydjine from khydtw "
                "left join zyfl on zyfl.id = zyfl_id where khyd_id = ? order by khydtw.id",
                {id}),
            .dishes = dm.db.OpenQuery(
                "select sp_id, sp.mingcheng as sp_mingcheng, sp.danwei as sp_danwei, sp_sfdb, dish.danjia, "
                "dish.shuliang, zy_id, zy_mingcheng from khydsp dish left join sp on sp.id = sp_id "
                "where khyd_id = ? order by dish.id",
                {id})};
}

bool IsPending(const Row& reservation) {
    return reservation.Int("ydzt_id") == static_cast<int>(ReservationState::Pending);
}

QList<int> TakenTableIds(Tdm& dm, const ReservationSpan& span, int except_reservation) {
    // Two spans clash when each starts no later than the other ends. For 18:00 to 20:00, a booking
    // from 20:00 to 22:00 already takes the table, as both comparisons allow equality.
    return Ints(
        dm.db.OpenQuery(
            "select zy_id from khydtw where ydzt_id = 0 and khyd_id <> ? and ydriqi <= ? and qxriqi >= ?",
            {except_reservation, span.qxriqi, span.ydriqi}),
        "zy_id");
}

Rows ReservationsOfTable(Tdm& dm, int table_id, int except_reservation) {
    return dm.db.OpenQuery(
        "select * from khyd where id <> ? and id in "
        "(select khyd_id from khydtw where ydzt_id = 0 and zy_id = ?) order by id",
        {except_reservation, table_id});
}

void CheckReservation(const Tdm& dm, const Reservation& reservation) {
    if (reservation.tables.isEmpty()) throw Refusal("请添加台位信息");
    reservation.span.Check();
    // Only a new reservation needs the notice; otherwise one could no longer be edited shortly
    // before the guests are due.
    if (reservation.id == 0 && !reservation.span.StartsInTime(dm.Now()))
        throw Refusal("预订时间必须大于当前时间10分钟");
    if (reservation.customer.Text("xingming").trimmed().isEmpty()) throw Refusal("客户姓名 必须填写");
    if (reservation.customer.Text("shouji").trimmed().isEmpty()) throw Refusal("客户手机 必须填写");
}

int SaveReservation(Tdm& dm, const Reservation& reservation) {
    CheckReservation(dm, reservation);
    const ReservationSpan& span = reservation.span;

    Transaction transaction(dm.db);
    // Must be read before RemoveStoredDetails deletes the khydtw rows that carry the marks.
    const QHash<int, Value> handovers = CountedDeposits(dm, reservation);
    if (reservation.id != 0) RemoveStoredDetails(dm, reservation.id);
    // An id of 0 adds a row. The id returned here, not reservation.id, is the one the details must
    // use.
    const int id = dm.db.Save("khyd", reservation.id,
                              reservation.customer.With({{"zy_mingcheng", TableCodes(reservation)},
                                                         {"hy_id", 0},
                                                         {"hy_mingcheng", ""},
                                                         {"ydzt", "预订中"},
                                                         {"ydzt_id", ReservationState::Pending},
                                                         {"ydriqi", span.ydriqi},
                                                         {"qxriqi", span.qxriqi}}));
    WriteTables(dm, id, reservation, handovers);
    WriteDishes(dm, id, reservation.dishes);
    QueueEventSms(dm, sms_event::kReservation, reservation.customer.Text("shouji"),
                  {{"会员姓名", reservation.customer["xingming"]},
                   {"预订时间", span.ydriqi},
                   {"预订截止时间", span.qxriqi},
                   {"预订台位数量", reservation.tables.size()},
                   {"时间", dm.Now()},
                   {"台位", TableCodes(reservation)}});
    transaction.Commit();
    return id;
}

void CancelReservation(Tdm& dm, int id) {
    EndPending(dm, "{id} = ?", id, ReservationState::Ended, "客户取消");
}

void MarkArrived(Tdm& dm, int id) {
    EndPending(dm, "{id} = ?", id, ReservationState::Arrived, "预订抵达");
}

void ExpireReservations(Tdm& dm) {
    // Both tables have a qxriqi, so this condition needs no placeholder. A reservation that lapses
    // exactly now stays pending, as the comparison is strict.
    EndPending(dm, "qxriqi < ?", ServerNow(dm), ReservationState::Ended, "预订超时");
}

}  // namespace mensaro
