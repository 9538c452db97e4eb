/*
 * Takes the charge off a dish while its line stays on the bill. ReturnDish and GiveDish follow the
 * same path: open a transaction, load the line afresh, run the check, write the changes that
 * Uncharged builds, commit last. A full return rewrites the line in place, while a partial one
 * shrinks it and books the returned count on another line. Stock, kitchen dues and the return slip
 * are handled within the same transaction.
 */
#include "tableservice/ordering/returns_and_gifts.h"

#include "stock/quantities.h"
#include "tableservice/bills/bill_lines.h"
#include "tableservice/ordering/order_line.h"

namespace mensaro {
namespace {

// The changes that take a line's amount away. A commission that hangs on the price goes with it.
Row Uncharged(Tdm& dm, const Row& line, const char* mark, const QString& reason) {
    // danjia, shuliang and chengben are not touched, so the line still tells what was ordered, and
    // AddToReturnedLine can match returned lines by price. The reason is appended to qtbz, which
    // keeps earlier texts.
    Row changes = {{"qtzt", mark},  {"jine", 0},     {"zhekou", 0},
                   {"hyzhekou", 1}, {"spzhekou", 0}, {"qtbz", line.Text("qtbz") + reason}};
    const bool on_price = line["sp_tcfs"] == Value(CommissionKind::RateOfPrice);
    // With a rate of 0 for the employee, ticheng stays as it is, even on a line paid by price.
    if (on_price && FindEmployee(dm, line.Int("yg_id")).ticheng != 0) changes.Set("ticheng", 0);
    return changes;
}

// A kitchen that has not had the dish yet need not have it any more.
void ReturnWholeLine(Tdm& dm, const Row& line, const QString& reason) {
    GiveBackLineStock(dm, line);
    ForgetDues(dm, {line.Id()});
    dm.db.Update("xsc", line.Id(),
                 Uncharged(dm, line, line_mark::kReturned, reason).Set("isprint", kitchen_due::kNone));
}

// Returns the returned line's id.
int AddToReturnedLine(Tdm& dm, const Row& from, double count, double cost, const QString& reason) {
    const Rows lines = LinesOfDish(dm, from.Int("xs_id"), from.Int("sp_id"));
    // Returns of one dish at one price gather on one line: if 2 are already returned at 20 and 1
    // more comes back at 20, that line grows to 3. A different price gets a line of its own. Its
    // jine stays 0, so only quantity, cost and reason are added up.
    const auto earlier = std::ranges::find_if(lines, [&](const Row& line) {
        return IsReturnedLine(line) && line.Number("danjia") == from.Number("danjia");
    });
    if (earlier != lines.end()) {
        dm.db.Update("xsc", earlier->Id(),
                     {{"shuliang", earlier->Number("shuliang") + count},
                      {"chengben", earlier->Number("chengben") + cost},
                      {"qtbz", earlier->Text("qtbz") + reason}});
        return earlier->Id();
    }
    // The copy drops the old id to get a new one, and drops the giver. The last With must follow
    // Uncharged's, replacing the full quantity and cost with the returned share.
    return dm.db.Insert(
        "xsc", from.Without({"id", "ZengCai_ygid"})
                   .With(Uncharged(dm, from, line_mark::kReturned, reason))
                   .With({{"shuliang", count}, {"chengben", cost}, {"isprint", kitchen_due::kNone}}));
}

int ReturnPartOfLine(Tdm& dm, const Row& line, int count, const QString& reason) {
    // chengben is the cost of the whole line. For 3 portions costing 30 with 1 returned, the unit
    // cost is 10, the line keeps 2 at 20, and the returned line gets 10. ReturnDish comes here
    // only when the rounded quantity is at least 2, so the divisor is not zero.
    const double unit_cost = line.Number("chengben") / line.Number("shuliang");
    const double kept = RoundQuantity(line.Number("shuliang") - count);
    Row changes = {{"shuliang", kept},
                   {"jine", line.Number("zhekou") * line.Number("danjia") * kept},
                   {"chengben", unit_cost * kept}};
    // If the dish is no longer in sp, the line keeps its commission fields unchanged.
    if (const std::optional<Row> dish = dm.db.Find("sp", line.Int("sp_id"))) {
        changes = changes.With(LineCommission(dm, *dish, line.Int("yg_id")));
    }
    dm.db.Update("xsc", line.Id(), changes);
    // `line` is still the row as read before the update, so the copy starts from the original
    // values.
    const int returned = AddToReturnedLine(dm, line, count, unit_cost * count, reason);
    GiveBackPartOfLineStock(dm, line, count);
    return returned;
}

}  // namespace

void CheckReturnable(KitchenQueue& queue, const Row& line) {
    if (IsSystemLine(line)) throw Refusal("系统项目，不能退");
    if (queue.Find(line.Id())) throw Refusal("新增的菜，菜还没有上，不能退菜，只能删除");
    if (IsReturnedLine(line)) throw Refusal(line.Text("sp_mingcheng") + " 已退，不能再次退菜。");
}

int MostReturnable(const Row& line) {
    // 2.4 gives 2, and 0.3 rounds to 0 and is raised to 1, so a small portion can be returned too.
    return std::max(1, static_cast<int>(RoundTo(line.Number("shuliang"), 0)));
}

ReturnSlip ReturnDish(Tdm& dm, KitchenQueue& queue, int line_id, int count, const QString& reason) {
    Transaction transaction(dm.db);
    const Row line = GetOpenLine(dm, line_id);
    CheckReturnable(queue, line);
    const int most = MostReturnable(line);
    if (count < 1 || count > most) throw Refusal(QString("退菜数量必须在 1 到 %1 之间").arg(most));
    // The highest count stands for the exact quantity: on a line of 2.4, returning 2 takes back
    // all 2.4, while returning 1 leaves 1.4.
    const double quantity = count == most ? line.Number("shuliang") : count;
    int returned = line_id;
    if (count == most) {
        OweReturnSlip(dm, line, returned, quantity, reason);  // before the line forgets its tickets
        ReturnWholeLine(dm, line, reason);
    } else {
        returned = ReturnPartOfLine(dm, line, count, reason);
        // Here the slip has to wait, because the id of the returned line is known only after the
        // split.
        OweReturnSlip(dm, line, returned, quantity, reason);
    }

    const std::optional<TZYClass> table = FindTableOfBill(dm, line.Int("xs_id"));
    const ReturnSlip slip = {.line_id = returned,
                             .spid = line.Int("sp_id"),
                             .spmingcheng = line.Text("sp_mingcheng"),
                             .shuliang = quantity,
                             .spdanwei = line.Text("sp_danwei"),
                             .table_code = table ? table->zbianhao : line.Text("zy_mingcheng"),
                             .table_name = table ? table->mingcheng : QString(),
                             .waiter = WaiterOfLine(dm, line_id),
                             .reason = reason};
    transaction.Commit();
    return slip;
}

// Unlike a return, a gift does not ask the kitchen queue, so a dish still waiting there can be
// given.
void CheckGivable(const Row& line) {
    if (IsSystemLine(line)) throw Refusal("系统项目，不能设置为赠送项目");
    if (IsReturnedLine(line)) throw Refusal(line.Text("sp_mingcheng") + " 已退，不能设置为赠送项目");
}

void GiveDish(Tdm& dm, int line_id, int giver_id, const QString& reason) {
    Transaction transaction(dm.db);
    const Row line = GetOpenLine(dm, line_id);
    CheckGivable(line);
    // isprint, the dues and the stock are left alone, since a given dish is still cooked and
    // served.
    dm.db.Update("xsc", line_id,
                 Uncharged(dm, line, line_mark::kGiven, reason).Set("ZengCai_ygid", giver_id));
    transaction.Commit();
}

}  // namespace mensaro
