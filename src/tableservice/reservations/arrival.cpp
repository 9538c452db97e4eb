/*
 * Turns a pending reservation into open bills within one transaction. Every booked table is
 * checked before SeatParty opens the first, and the reservation is marked as arrived before the
 * commit, so a refusal leaves both tables and reservation as they were.
 */
#include "tableservice/reservations/arrival.h"

#include "tableservice/reservations/reservation.h"

namespace mensaro {

// A booked table whose zy row is gone still comes back, with a null id, its booked name and the
// state free. Callers must therefore test the id before they trust the state.
Rows ArrivalTables(Tdm& dm, int reservation_id) {
    return dm.db.OpenQuery(
        "select zy.id, zy_id, ydjine, is_dc, isUpload, khydtw.rs, zy.leixing, zy.yg_id, zy.danjia, zy.zdxf, "
        "coalesce(zy.zbianhao, zy_mingcheng) as zbianhao, coalesce(nullif(zy.zhuangtai, ''), ?) as zhuangtai "
        "from khydtw left join zy on zy.id = zy_id where khyd_id = ? order by khydtw.id",
        {table_state::kFree, reservation_id});
}

SeatedParty SeatReservation(Tdm& dm, int reservation_id, const Rows& seating, int warehouse_id) {
    const QStringList states = {table_state::kFree, table_state::kCleaning, table_state::kReserved};
    Transaction transaction(dm.db);
    const Row reservation = dm.db.Get("khyd", reservation_id);
    if (!IsPending(reservation)) throw Refusal("该预订已经失效,请选择预订中的 预订单进行操作");

    QList<NewBill> bills;
    for (const Row& table : ArrivalTables(dm, reservation_id)) {
        const double deposit = table.Number("ydjine");
        // Without a deposit a vanished table is simply skipped; with one, the money would have no
        // bill to go to.
        if (table.IsNull("id")) {
            if (deposit == 0) continue;
            throw Refusal(table.Text("zbianhao") + " 已经不存在，请修改预订，把押金转到其它台位");
        }
        if (!states.contains(table.Text("zhuangtai")))
            throw Refusal(table.Text("zbianhao") + "不为空闲，不能开单");
        // A table missing from `seating` gives index -1, and value() then falls back to the booked
        // row.
        const Row seats = seating.value(Ints(seating, "zy_id").indexOf(table.Id()), table);
        // A nonzero tsdc marks a bill whose reserved dishes are still to be served;
        // ServeReservedDishes sets it back to 0.
        bills << NewBill{.zy_id = table.Id(),
                         .rs = seats.Int("rs"),
                         .yg_id = seats.Int("yg_id"),
                         .bz = reservation.Text("beizhu"),
                         .hy_mingcheng = reservation.Text("xingming"),
                         .yufjine = deposit,
                         .tsdc = table.Flag("is_dc") ? reservation_id : 0,
                         .deposit_counted = table.Flag("isUpload")};
    }
    if (bills.isEmpty()) throw Refusal("请添加台位信息");

    const SeatedParty party = SeatParty(dm, bills, states, warehouse_id);
    MarkArrived(dm, reservation_id);
    transaction.Commit();
    return party;
}

}  // namespace mensaro
