/*
 * Deletes a takeaway bill, meaning an unmerged one whose `xs` row has no table, in a single
 * transaction. Each line's stock goes back before its rows are deleted, then the payment record
 * goes, and the `xs` row comes last because it holds the `gscc_id` that leads there.
 */
#include "checkout/closed/takeaway_deletion.h"

#include "tableservice/ordering/line_stock.h"

namespace mensaro {
namespace {

void TakeBackLine(Tdm& dm, const Row& line) {
    GiveBackLineStock(dm, line);
    dm.db.ExecSql("delete from xsc_dbmx where xsc_id = ?", {line.Id()});
    dm.db.Delete("xsc", line.Id());
}

void DeleteRecord(Tdm& dm, int gscc_id) {
    const std::optional<Row> record = dm.db.Find("gscc", gscc_id);
    if (!record) throw Error("没有找到该单据的结账记录");
    // A record already handed over stops the whole deletion: the throw leaves before Commit.
    if (record->Flag("isUpload")) throw Error("该账单已经交班");
    if (record->Int("hy_id") != 0) BookOnMember(dm, record->Int("hy_id"), record->Number("chuzhika"), 0, 0);
    dm.db.Delete("gscc", gscc_id);
}

}  // namespace

void RequireTakeawayBill(Tdm& dm, WholeBill bill) {
    if (bill.IsMerged() ||
        !dm.db.Exists("select 1 from xs where id = ? and coalesce(zy_id, 0) = 0", {bill.xs_id}))
        throw Refusal("请选择是外卖结账的台位进行删除");
}

void DeleteTakeawaySettlement(Tdm& dm, WholeBill bill) {
    FailingAs("删除失败", [&] {
        Transaction transaction(dm.db);
        // Repeated inside the transaction, since the bill may have changed while the cashier was
        // confirming.
        RequireTakeawayBill(dm, bill);
        for (const Row& line : dm.db.OpenQuery("select * from xsc where xs_id = ? order by id", {bill.xs_id}))
            TakeBackLine(dm, line);
        if (const int gscc_id = dm.db.Get("xs", bill.xs_id).Int("gscc_id")) DeleteRecord(dm, gscc_id);
        dm.db.Delete("xs", bill.xs_id);
        transaction.Commit();
    });
}

}  // namespace mensaro
