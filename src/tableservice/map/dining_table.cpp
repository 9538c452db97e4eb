/*
 * Reads dining tables joined with their bill and its waiter, and brings stored states up to date
 * with the clock. LoadTables in the AllTables mode passes each table through CatchUp, which ends
 * expired cleaning and sets or clears the reserved state. ChangeState writes only if the stored
 * state is still the one that was read, so tills working side by side do not overwrite each other.
 */
#include "tableservice/map/dining_table.h"

namespace mensaro {
namespace {

using namespace table_state;

TZYClass ToTable(const Row& row) {
    // The waiter's id and name are both taken from the bill or both from the table, never one from
    // each.
    const bool billed = row.Int("zdh") != 0;
    const QString state = row.Text("zhuangtai");
    return {.id = row.Id(),
            .leixing = row.Text("leixing"),
            .zbianhao = row.Text("zbianhao"),
            .mingcheng = row.Text("mingcheng"),
            .danjia = row.Number("danjia"),
            .zdxf = row.Number("zdxf"),
            .zhuangtai = state.isEmpty() ? kFree : state,
            .kssj = row.Time("kssj"),
            .jssj = row.Time("jssj"),
            .qlsj = row.Time("qlsj"),
            .hbzdh = row.Int("hbzdh"),
            .tsdc = row.Int("tsdc"),
            .zdh = row.Int("zdh"),
            .yg_id = row.Int(billed ? "waiter_id" : "yg_id"),
            .yg_mingcheng = row.Text(billed ? "waiter" : "yg_mingcheng"),
            .rs = row.Int("rs"),
            .jsfangan = row.Text("jsfangan"),
            .zhekou = row.Number("zhekou")};
}

// The left joins keep tables that have no bill; their bill and waiter columns are then null.
QList<TZYClass> ReadTables(Tdm& dm, const Where& where) {
    const QString sql =
        "select zy.*, xs.yg_id as waiter_id, yg.mingcheng as waiter from zy "
        "left join xs on xs.id = zy.zdh left join yg on yg.id = xs.yg_id";
    QList<TZYClass> tables;
    for (const Row& row : dm.db.OpenQuery(sql + where.Sql() + " order by zy.id", where.Parameters())) {
        tables << ToTable(row);
    }
    return tables;
}

// Reservation ids by table id.
QHash<int, int> DueReservations(Tdm& dm) {
    // One clock reading serves both ends of the period, which excludes its start and end moments.
    // If reservations 7 and 9 are both due for a table, it gets 7.
    const QDateTime now = ServerNow(dm);
    QHash<int, int> due;
    for (const Row& row : dm.db.OpenQuery("select zy_id, min(khyd_id) as khyd_id from khydtw "
                                          "where ydzt_id = 0 and ydriqi < ? and qxriqi > ? group by zy_id",
                                          {now, now})) {
        due[row.Int("zy_id")] = row.Int("khyd_id");
    }
    return due;
}

// Another till may have opened the table since it was read; then that state stands.
void ChangeState(Tdm& dm, TZYClass& table, const QString& state, const QDateTime& cleaning_end) {
    // An empty or null state was read as kFree by ToTable, so the condition maps it the same way;
    // otherwise such a table would never match.
    const int changed = dm.db.ExecSql(
        "update zy set zhuangtai = ?, qlsj = ? where id = ? and coalesce(nullif(zhuangtai, ''), ?) = ?",
        {state, cleaning_end, table.id, kFree, table.zhuangtai});
    if (changed == 0) {
        // The whole struct is replaced, so the caller goes on with what the other till stored. It
        // throws if the table is gone.
        table = GetTable(dm, table.id);
    } else {
        table.zhuangtai = state;
        table.qlsj = cleaning_end;
    }
}

// The steps build on each other. A table whose cleaning has run out is freed first and can then
// become reserved in the same pass, while one still being cleaned goes straight to reserved and
// keeps its qlsj.
void CatchUp(Tdm& dm, TZYClass& table, int due_reservation) {
    // A qlsj no later than the start of 1990 counts as no end time, and the clock does not end
    // such a cleaning.
    const bool timed = table.qlsj > QDate(1990, 1, 1).startOfDay();
    if (table.zhuangtai == kCleaning && timed && table.qlsj < dm.Now()) {
        ChangeState(dm, table, kFree, UnsetTime());
    }
    if (due_reservation != 0 && (table.IsFree() || table.zhuangtai == kCleaning)) {
        ChangeState(dm, table, kReserved, table.qlsj);
    } else if (due_reservation == 0 && table.zhuangtai == kReserved) {
        ChangeState(dm, table, kFree, table.qlsj);
    }
    // Set last, because ChangeState may replace the table with a fresh read that has no ydid. It
    // also covers a table that was already reserved.
    if (table.zhuangtai == kReserved) table.ydid = due_reservation;
}

}  // namespace

QList<TZYClass> LoadTables(Tdm& dm, const std::optional<QString>& category, MapMode mode) {
    Where where;
    if (category) where.Add("zy.leixing = ?", {*category});
    // Both other modes show open tables only; Unprinted narrows them further.
    if (mode != MapMode::AllTables) where.Add("zy.zhuangtai = ?", {kOpen});
    // A null isprint counts as 0 and does not qualify a line, while a null qtzt counts as not
    // returned.
    if (mode == MapMode::Unprinted) {
        where.Add(
            "exists (select 1 from xsc where xs_id = zy.zdh and coalesce(isprint, 0) <> 0 and "
            "coalesce(qtzt, '') <> ?)",
            {line_mark::kReturned});
    }
    QList<TZYClass> tables = ReadTables(dm, where);
    // The other modes load only open tables, which CatchUp would leave as they are, so the
    // reservation query is spared.
    if (mode == MapMode::AllTables) {
        const QHash<int, int> due = DueReservations(dm);
        for (TZYClass& table : tables) CatchUp(dm, table, due.value(table.id));
    }
    return tables;
}

TZYClass GetTable(Tdm& dm, int id) {
    const QList<TZYClass> tables = ReadTables(dm, Where().Add("zy.id = ?", {id}));
    if (tables.isEmpty()) throw Refusal("该台位已经不存在");
    return tables.first();
}

std::optional<TZYClass> FindTableOfBill(Tdm& dm, int bill_id) {
    // The condition on xs.djzt also drops a table whose bill row does not exist, since null is not
    // equal to 0.
    const QList<TZYClass> tables =
        ReadTables(dm, Where().Add("zy.zdh = ? and zy.zhuangtai = ? and xs.djzt = 0", {bill_id, kOpen}));
    return tables.isEmpty() ? std::nullopt : std::optional(tables.first());
}

void FinishCleaning(Tdm& dm, int table_id) {
    // The state is checked within the update itself, so a table that another till has opened
    // meanwhile is not freed.
    dm.db.ExecSql("update zy set zhuangtai = ? where id = ? and zhuangtai = ?", {kFree, table_id, kCleaning});
}

QDateTime ServerNow(Tdm& dm) {
    // SQLite runs inside the program and has no server clock to ask.
    if (dm.db.Address().engine == Engine::Sqlite) return dm.Now();
    return dm.db.Scalar("select " + dm.db.Sql().ServerTime()).Time();
}

}  // namespace mensaro
