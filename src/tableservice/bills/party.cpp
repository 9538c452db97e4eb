/*
 * Opens the bills of a party and collects what the caller must still send to the kitchen or show.
 * OpenSeveralTables tests the tables and hands over to SeatParty, which opens the bills and has
 * GiveFreeGoods add to them before one common commit.
 */
#include "tableservice/bills/party.h"

#include "tableservice/bills/merged_bills.h"

namespace mensaro {

SeatedParty GiveFreeGoods(Tdm& dm, const QList<int>& bill_ids, int warehouse_id) {
    SeatedParty party = {.bill_ids = bill_ids};
    for (const int bill_id : bill_ids) {
        const FreeGoodsOutcome free_goods = AddFreeGoods(dm, bill_id, warehouse_id);
        party.kitchen_rows << free_goods.rows;
        if (!free_goods.failure.isEmpty()) party.warnings << free_goods.failure;
    }
    // Several bills may fail for the same reason, which is shown once.
    party.warnings.removeDuplicates();
    return party;
}

SeatedParty SeatParty(Tdm& dm, QList<NewBill> bills, const QStringList& states, int warehouse_id) {
    Transaction transaction(dm.db);
    // The header comes first because each bill is opened with its id. One bill, or an empty list,
    // gets 0 and no header.
    const int union_id =
        bills.size() > 1
            ? AddMergedHeader(dm, {{"bz", bills.first().bz}, {"hy_mingcheng", bills.first().hy_mingcheng}})
            : 0;
    QList<int> bill_ids;
    for (NewBill& bill : bills) {
        bill.union_id = union_id;
        bill_ids << OpenBill(dm, bill, states);
    }
    // The recount needs the members, so it waits for the loop.
    if (union_id != 0) RecountMergedBill(dm, union_id);
    const SeatedParty party = GiveFreeGoods(dm, bill_ids, warehouse_id);
    transaction.Commit();
    return party;
}

SeatedParty OpenSeveralTables(Tdm& dm, const QList<NewBill>& bills, int warehouse_id) {
    const QStringList states = {table_state::kFree, table_state::kCleaning};
    for (const NewBill& bill : bills) {
        // This runs before the transaction, so a table can still be taken afterwards; the catch
        // below turns that into a refusal.
        if (!states.contains(GetTable(dm, bill.zy_id).zhuangtai))
            throw Refusal("当单台位中有不为空闲的台位，开单失败");
    }
    try {
        return SeatParty(dm, bills, states, warehouse_id);
    } catch (const TableTaken&) {
        throw Refusal("台位信息有错误，开单失败");
    }
}

Rows FreeTables(Tdm& dm) {
    // A null or empty state counts as free.
    return dm.db.OpenQuery("select * from zy where coalesce(zhuangtai, '') in ('', ?) order by zyfl_id, id",
                           {table_state::kFree});
}

Rows AllTables(Tdm& dm) {
    return dm.db.OpenQuery("select * from zy order by zyfl_id, id");
}

}  // namespace mensaro
