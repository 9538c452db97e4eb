/*
 * Takes back the closing of a bill, settled or on account: the bill, its parties and their tables
 * become open again in one transaction. Both public reversals end in Reopen, which makes its
 * checks inside that transaction before it writes.
 */
#include "checkout/closed/reversal.h"

#include <QSet>

#include "core/logs.h"

namespace mensaro {
namespace {

void RequireOwnOpenPayment(Tdm& dm, const Row& record) {
    if (record.Optional("portName_bh").Text() == kTakeaway) throw Refusal("外卖商品不能进行反结账");
    const QString taken_at = record.Optional("portName").Text();
    // A payment without a till name, or from a handheld, can be reversed at the default till only.
    // An empty record is treated alike.
    const QString till = taken_at.isEmpty() || taken_at == kHandheldTill ? kDefaultTill : taken_at;
    if (till != dm.Settings1.portName) throw Refusal("请在指定的端口进行反结账操作");
    if (record.Optional("isUpload").Flag()) throw Refusal("该账单已经交班\n操作失败");
}

// A table that has been deleted is not free either: nothing would lead to its bill.
void RequireFreeTables(Tdm& dm, WholeBill bill) {
    if (dm.db.Exists("select 1 from xs left join zy on zy.id = xs.zy_id where " + bill.Members() +
                         " and (zy.id is null or coalesce(zy.zhuangtai, '') not in ('', ?))",
                     {bill.Id(), table_state::kFree})) {
        throw Refusal("当前台位不为空，不能进行反结账");
    }
}

void Reopen(Tdm& dm, WholeBill bill, BillState state) {
    RequireReversible(dm, bill, state);
    RequireFreeTables(dm, bill);
    if (bill.IsMerged()) dm.db.Update("union", bill.Id(), {{"djzt", BillState::Open}});
    // Parties of one merged bill may have had a table in turn. It goes to the last; the others stay departed.
    Rows parties = dm.db.OpenQuery(
        "select * from xs where " + bill.Members() + " order by jssj desc, id desc", {bill.Id()});
    // Parties still seated, with no closing time, move ahead of the departed; within each group
    // the latest stays first. Of parties that left one table at 19:00 and 21:00 and a third still
    // there, the third gets it.
    std::ranges::stable_partition(parties, [](const Row& xs) { return !IsSet(xs.Time("jssj")); });
    QSet<int> seated;
    for (const Row& xs : parties) {
        // The negative id keeps the link to the old payment: 812 becomes -812. The shift totals
        // find a reversed payment this way and leave it out while the bill is open.
        dm.db.Update("xs", xs.Id(), {{"djzt", BillState::Open}, {"gscc_id", -xs.Int("gscc_id")}});
        if (seated.contains(xs.Int("zy_id"))) continue;
        seated << xs.Int("zy_id");
        dm.db.Update("xs", xs.Id(), {{"jssj", UnsetTime()}});
        dm.db.Update("zy", xs.Int("zy_id"),
                     {{"zhuangtai", table_state::kOpen},
                      {"kssj", xs["kssj"]},
                      {"jssj", UnsetTime()},
                      {"qlsj", UnsetTime()},
                      {"hbzdh", bill.union_id},
                      {"zdh", xs.Id()},
                      {"rs", xs.Int("rs")},
                      {"tsdc", 0}});
    }
}

}  // namespace

void RequireReversible(Tdm& dm, WholeBill bill, BillState state) {
    const std::optional<Row> header = dm.db.Find(bill.Table(), bill.Id());
    // The caller's idea of the state may be out of date, for instance when another till has closed
    // or reopened the bill.
    if (!header || (*header)["djzt"] != Value(state)) throw Refusal("账单的状态已经改变\n操作失败");
    // A bill on account skips these checks, so neither the till nor a past handover stands in its
    // way.
    if (state == BillState::Settled)
        RequireOwnOpenPayment(dm, dm.db.Find("gscc", header->Int("gscc_id")).value_or(Row()));
    if (dm.db.Exists("select 1 from xs join xsc on xsc.xs_id = xs.id where " + bill.Members() +
                         " and xsc.ispandian > 0",
                     {bill.Id()})) {
        throw Refusal("该销售单据的明细商品已经进行过原材料库存盘点，不能反结账");
    }
}

void ReverseCreditBill(Tdm& dm, WholeBill bill) {
    FailingAs("操作失败", [&] {
        Transaction transaction(dm.db);
        Reopen(dm, bill, BillState::OnAccount);
        transaction.Commit();
    });
}

void ReverseSettledBill(Tdm& dm, WholeBill bill) {
    // Checked here as well as in Reopen, so that a refused request is not logged as an attempt.
    RequireReversible(dm, bill, BillState::Settled);
    RequireFreeTables(dm, bill);
    const QString tables = dm.db.Get(bill.Table(), bill.Id()).Text("zy_mingcheng");
    try {
        // The attempt is on record even when it fails.
        WriteSysLog(dm, dm.LoginUser.qx, "结账单", "反结账", tables);
        Transaction transaction(dm.db);
        Reopen(dm, bill, BillState::Settled);
        // Written inside the transaction, so this entry stays only if the reversal does.
        WriteOperationLog(dm, kBusinessOperation, "反结账，房间名称：" + tables);
        transaction.Commit();
    } catch (const DatabaseError& error) {
        // Leaving the try block has already ended the transaction, so the error entry is not part
        // of it.
        WriteErrorLog(dm, error.Text());
        throw Error("操作失败\n" + error.Text());
    }
}

}  // namespace mensaro
