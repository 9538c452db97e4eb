/*
 * Changes tables and their bills together: cancelling, leaving, moving, correcting an opening and
 * switching idle states. Methods that work on an open table take it as the user saw it, read it
 * again through StillServing inside their transaction, and go on with the fresh copy. A refusal
 * leaves before the commit, so none of the changes made until then are kept.
 */
#include "tableservice/bills/table_changes.h"

#include "core/logs.h"
#include "tableservice/bills/bill_lines.h"
#include "tableservice/bills/merged_bills.h"
#include "tableservice/bills/open_bill.h"

namespace mensaro {
namespace {

// Looks for the table by its bill and then compares the table's id. If bill 50 was seen at table 3
// but is now at table 5, or at none, the user's view is out of date and the caller's refusal is
// thrown.
TZYClass StillServing(Tdm& dm, const TZYClass& seen, const QString& refusal) {
    const std::optional<TZYClass> table = FindTableOfBill(dm, seen.zdh);
    if (!table || table->id != seen.id) throw Refusal(refusal);
    return *table;
}

// Resets the row of zy only; the bill is left to the caller. Callers go on using the copy they
// read before, because the row no longer names the bill.
void FreeTable(Tdm& dm, int table_id) {
    dm.db.Update("zy", table_id,
                 {{"zdh", 0},
                  {"hbzdh", 0},
                  {"tsdc", 0},
                  {"rs", 0},
                  {"kssj", UnsetTime()},
                  {"zhuangtai", table_state::kFree}});
}

TZYClass CheckLeaving(Tdm& dm, const TZYClass& seen) {
    const TZYClass table = StillServing(dm, seen, "请选择正在消费的台位，进行离店操作");
    if (LinesOfBill(dm, table.zdh).isEmpty()) throw Refusal("该台位没有消费，请选择取消开单");
    // Of three merged tables two can leave; the third is refused, because someone must remain to
    // pay.
    if (table.hbzdh == 0 || CountPartiesPresent(dm, table.hbzdh) < 2)
        throw Refusal("这是账单的最后一个台位，请结账");
    return table;
}

// Brings the fee line in step with the given table: removed when there is no fee, added when
// missing, otherwise rewritten. A rewritten line goes back to quantity 1 and discounts of 1, so
// that jine equals danjia.
void ChargeFeeOf(Tdm& dm, int bill_id, const TZYClass& table) {
    const QList<int> fee_lines = Ints(LinesOfDish(dm, bill_id, kTableFeeLine), "id");
    if (table.danjia <= 0) {
        for (const int id : fee_lines) dm.db.Delete("xsc", id);
    } else if (fee_lines.isEmpty()) {
        AddTableFee(dm, bill_id, table);
    } else {
        dm.db.Update("xsc", fee_lines.first(),
                     {{"danjia", table.danjia},
                      {"jine", table.danjia},
                      {"shuliang", 1},
                      {"zhekou", 1},
                      {"hyzhekou", 1},
                      {"spzhekou", 1}});
    }
}

// The two tables trade places in the reservation, in case it had dishes for the new table too.
void MoveReservedDishes(Tdm& dm, const TZYClass& from, const TZYClass& to) {
    // The rows are read once and each is switched once. Two updates in a row, 3 to 5 and then 5 to
    // 3, would put all the dishes on table 3.
    for (const Row& dish :
         dm.db.OpenQuery("select id, zy_id from khydsp where khyd_id = ? and zy_id in (?, ?)",
                         {from.tsdc, from.id, to.id})) {
        const TZYClass& table = dish.Int("zy_id") == from.id ? to : from;
        dm.db.Update("khydsp", dish.Id(), {{"zy_id", table.id}, {"zy_mingcheng", table.zbianhao}});
    }
}

void RenameInMergedBill(Tdm& dm, const TZYClass& from, const TZYClass& to) {
    QStringList codes = dm.db.Get("union", from.hbzdh).Text("zy_mingcheng").split(',');
    // Compares whole codes: in "A1,A12", replacing A1 by B3 gives "B3,A12". A replacement in the
    // plain text would also hit A12.
    if (const qsizetype at = codes.lastIndexOf(from.zbianhao); at >= 0) codes[at] = to.zbianhao;
    dm.db.Update("union", from.hbzdh, {{"zy_mingcheng", codes.join(',')}});
}

}  // namespace

void CancelOpening(Tdm& dm, const TZYClass& seen) {
    Transaction transaction(dm.db);
    const TZYClass table = StillServing(dm, seen, "请选择已经开单的台位");
    if (dm.db.Get("xs", table.zdh).Number("yufjine") > 0) throw Refusal("该单据已经有预定金额，不能退单。");
    // Lines with a negative sp_id do not count as ordered; they are deleted with the bill below.
    if (dm.db.Exists("select 1 from xsc where xs_id = ? and sp_id >= 0", {table.zdh})) {
        throw Refusal("该台位已经有消费项目，不能进行取消开单");
    }
    if (table.hbzdh != 0 && CountPartiesPresent(dm, table.hbzdh) < 2)
        throw Refusal("合并账单的最后一个台位不能取消开单");

    // Must precede the deletion of the xs row, from which it learns the merged bill and the
    // payment.
    DiscardEarlierPayment(dm, table.zdh);
    dm.db.ExecSql("delete from xsc where xs_id = ?", {table.zdh});
    dm.db.Delete("xs", table.zdh);
    FreeTable(dm, table.id);
    if (table.hbzdh != 0) {
        // The deleted bill no longer counts here. Throwing gives up the whole cancellation.
        if (MembersOfMergedBill(dm, table.hbzdh).isEmpty()) throw Error("合并单据的状态不正确");
        RecountMergedBill(dm, table.hbzdh);
    }
    transaction.Commit();
}

void LeaveTable(Tdm& dm, const TZYClass& seen, const QString& window_name) {
    Transaction transaction(dm.db);
    const TZYClass table = CheckLeaving(dm, seen);
    WriteSysLog(dm, dm.LoginUser.qx, window_name, "客人离店", table.zbianhao);
    dm.db.Update("xs", table.zdh, {{"jssj", dm.Now()}});
    FreeTable(dm, table.id);
    transaction.Commit();
}

void ChangeTable(Tdm& dm, const TZYClass& seen, int new_table_id) {
    Transaction transaction(dm.db);
    const TZYClass from = StillServing(dm, seen, "该台位已经结账");
    const TZYClass to = GetTable(dm, new_table_id);
    // Testing and claiming the new table in one statement keeps two tills from both taking it. No
    // row is changed either when the target is the party's own table, which FreeTable would
    // otherwise clear.
    const int taken = dm.db.ExecSql(
        "update zy set zhuangtai = ?, zdh = ?, hbzdh = ?, tsdc = ?, rs = ?, kssj = ? where id = ? and "
        "coalesce(zdh, 0) = 0",
        {table_state::kOpen, from.zdh, from.hbzdh, from.tsdc, from.rs, from.kssj, to.id});
    if (taken == 0) throw Refusal("更换到的台位 已经开单，不能进行更换");

    FreeTable(dm, from.id);
    dm.db.Update("xs", from.zdh, {{"zy_id", to.id}, {"zy_mingcheng", to.zbianhao}});
    dm.db.ExecSql("update xsc set zy_id = ?, zy_mingcheng = ? where xs_id = ?",
                  {to.id, to.zbianhao, from.zdh});
    ChargeFeeOf(dm, from.zdh, to);
    if (from.tsdc != 0) MoveReservedDishes(dm, from, to);
    if (from.hbzdh != 0) RenameInMergedBill(dm, from, to);
    transaction.Commit();
}

void ChangeOpening(Tdm& dm, const TZYClass& seen, int waiter_id, int guests) {
    Transaction transaction(dm.db);
    const TZYClass table = StillServing(dm, seen, "请选择开单的台位进行修改");
    dm.db.Update("xs", table.zdh, {{"yg_id", waiter_id}});
    // With 4 guests before and 6 now, the bill and the table get 6, while the merged total grows
    // by 2 and opening items are added for 2. An equal or lower number changes the waiter only.
    if (const int added = guests - table.rs; added > 0) {
        dm.db.Update("xs", table.zdh, {{"rs", guests}});
        dm.db.Update("zy", table.id, {{"rs", guests}});
        // Outside a merged bill hbzdh is 0, which stands for no header. The quotes are needed
        // because union is an SQL keyword.
        dm.db.ExecSql("update \"union\" set rs = rs + ? where id = ?", {added, table.hbzdh});
        if (dm.Settings1.KaiDanShangPinLeiXing == kPerGuest) AddOpeningItems(dm, table.zdh, table, added);
    }
    transaction.Commit();
}

bool IsIdleState(const QString& state) {
    return state == table_state::kFree || state == table_state::kCleaning ||
           state == table_state::kOutOfService;
}

// Only the current state is tested, so the caller must pass an idle one as the new state.
bool ChangeIdleState(Tdm& dm, int table_id, const QString& state) {
    Transaction transaction(dm.db);
    if (!dm.db.Find("zy", table_id)) throw Refusal("找不到当前台位");
    const QString current = GetTable(dm, table_id).zhuangtai;
    if (!IsIdleState(current)) throw Refusal("当前台位状态不能更改");
    if (current == state) return false;
    dm.db.Update("zy", table_id, {{"zhuangtai", state}});
    transaction.Commit();
    return true;
}

}  // namespace mensaro
