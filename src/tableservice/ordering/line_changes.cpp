/*
 * Edits to a written order line: state, remark, price, quantity, commission and deletion. Database
 * work runs in a transaction, and the kitchen queue in memory is changed after the commit, so a
 * refusal leaves the queue as it was. Changes of price or quantity meet in WriteChange, which goes
 * to Retake for the stock when the quantity differs.
 */
#include "tableservice/ordering/line_changes.h"

#include "core/logs.h"
#include "tableservice/bills/bill_lines.h"
#include "tableservice/ordering/order_line.h"

namespace mensaro {
namespace {

void RefuseIfReturned(const Row& line) {
    if (IsReturnedLine(line)) throw Refusal(line.Text("sp_mingcheng") + " 已退，不能修改。");
}

// Gives everything back and takes it anew, so that the cost is that of the lots now used.
void Retake(Tdm& dm, const Row& line, double quantity) {
    // Only the increase is checked, because the line still holds its old quantity: going from 2 to
    // 5 asks for 3 more portions, going from 2 to 1 asks for none.
    const double more = quantity - line.Number("shuliang");
    if (more > 0) {
        if (const auto shortage =
                FindShortage(dm, Portions(PartsOfLine(dm, line), more), line.Int("ck_id"))) {
            throw Refusal(shortage->Reason());
        }
    }
    // Must come before the take, which may need these very goods: with 3 free and 2 held, 5 can be
    // had only after the return. It uses the old quantity in line. If the take refuses, the
    // caller's transaction is left uncommitted.
    GiveBackLineStock(dm, line);
    dm.db.Update("xsc", line.Id(), {{"chengben", TakeLineStock(dm, line, quantity)}});
}

void WriteChange(Tdm& dm, const Row& line, const LineChange& change) {
    RefuseIfReturned(line);
    // A new price or remark alone leaves stock and cost untouched.
    if (change.shuliang != line.Number("shuliang")) Retake(dm, line, change.shuliang);
    // The amount is worked out afresh with the line's own discount: 0.8 * 20 * 3 = 48.
    dm.db.Update("xsc", line.Id(),
                 {{"bz", change.bz},
                  {"danjia", change.danjia},
                  {"shuliang", change.shuliang},
                  {"jine", line.Number("zhekou") * change.danjia * change.shuliang}});
}

}  // namespace

void SetLineState(Tdm& dm, KitchenQueue& queue, int line_id, const QString& state) {
    Transaction transaction(dm.db);
    if (IsSystemLine(GetOpenLine(dm, line_id))) throw Refusal("系统项目，不能做操作");
    dm.db.Update("xsc", line_id, {{"zt", state}});
    transaction.Commit();
    // The served state is stored but not copied to a row still in the queue, which keeps the state
    // it had.
    if (KitchenRow* row = queue.Find(line_id); row && state != line_state::kServed) row->zt = state;
}

void DeleteOrderLine(Tdm& dm, KitchenQueue& queue, int line_id) {
    Transaction transaction(dm.db);
    // When the line is gone, the stock is left alone, but the queue is still cleared of it below.
    if (dm.db.Find("xsc", line_id)) {
        const Row line = GetOpenLine(dm, line_id);
        if (IsSystemLine(line)) throw Refusal("系统项目，不能删除");
        if (!IsReturnedLine(line)) GiveBackLineStock(dm, line);  // another till may have returned it
        // Goes after the stock is given back, since for a package that step reads these rows to
        // learn the parts.
        dm.db.ExecSql("delete from xsc_dbmx where xsc_id = ?", {line_id});
        ForgetDues(dm, {line_id}, ReturnSlips::Forget);
        dm.db.Delete("xsc", line_id);
    }
    transaction.Commit();
    queue.Remove(line_id);
}

void ModifyOrderLine(Tdm& dm, KitchenQueue& queue, int line_id, const LineChange& change) {
    KitchenRow* queued = queue.Find(line_id);
    Transaction transaction(dm.db);
    const Row line = GetOpenLine(dm, line_id);
    // A line may be changed while it waits in this queue or while its isprint is 1; otherwise it
    // counts as confirmed.
    if (!queued && line.Int("isprint") != 1) throw Refusal("已经确认过的商品，不能进行修改");
    WriteChange(dm, line, change);
    transaction.Commit();
    // The queued row gets the new remark and quantity, so the ticket agrees with the bill. The
    // price is not passed on.
    if (queued) {
        queued->bz = change.bz;
        queued->shuliang = change.shuliang;
    }
}

void CheckQuantityChangeable(const Row& line) {
    if (line.Flag("sp_sfjkc")) throw Refusal("当前选择的商品不是“不记库存商品”，不能修改商品数量。");
    RefuseIfReturned(line);
}

void ChangeLineQuantity(Tdm& dm, int line_id, double quantity) {
    Transaction transaction(dm.db);
    const Row line = GetOpenLine(dm, line_id);
    CheckQuantityChangeable(line);
    // Hands back the line's own remark and price, so that quantity, amount and cost are what
    // changes.
    WriteChange(dm, line, {line.Text("bz"), quantity, line.Number("danjia")});
    transaction.Commit();
}

QStringList LineDictionary(Tdm& dm, const QString& table) {
    return Texts(dm.db.OpenQuery("select mingcheng from " + table + " order by id"), "mingcheng");
}

void RememberRemark(const Tdm& dm, const QStringList& offered, const QString& remark) {
    if (remark.isEmpty() || offered.contains(remark)) return;
    try {
        WriteFile(dm.Path("data/txt/bzxz.txt"), ((offered + QStringList{remark}).join('\n') + '\n').toUtf8());
    } catch (const Error& error) {
        WriteErrorLog(dm, error.Text());
    }
}

void SetLineCommission(Tdm& dm, int line_id, int employee_id, double commission) {
    Transaction transaction(dm.db);
    // The row is not needed; the call is there for its check that the line can still be changed.
    GetOpenLine(dm, line_id);
    dm.db.Update("xsc", line_id, {{"yg_id", employee_id}, {"ticheng", employee_id == 0 ? 0 : commission}});
    transaction.Commit();
}

// Kind and price come from the line, the fixed sum and the base from the dish as it is now. A dish
// missing from sp is read as an empty row. At a rate of 5 on a price of 40, RateOfPrice gives 2.
double CommissionFor(Tdm& dm, const Row& line, int employee_id) {
    if (employee_id == 0) return 0;
    const Row dish = dm.db.Find("sp", line.Int("sp_id")).value_or(Row());
    return DishCommission(static_cast<CommissionKind>(line.Int("sp_tcfs")),
                          FindEmployee(dm, employee_id).ticheng, dish.Optional("tcjine").Number(),
                          dish.Optional("jzticheng").Number(), line.Number("danjia"));
}

}  // namespace mensaro
