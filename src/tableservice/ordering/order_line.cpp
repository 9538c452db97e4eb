/*
 * Builds an order line from its bill and dish, stores it, and takes its stock. WriteOrderLine is
 * the core; OrderDish wraps it for tables with checks before and kitchen work after, all in one
 * transaction, and touches the queue in memory once that is committed. The kind of line decides on
 * discount, overdraft and waiter. The commission functions are pure arithmetic apart from looking
 * up the waiter.
 */
#include "tableservice/ordering/order_line.h"

#include "tableservice/map/dining_table.h"

namespace mensaro {
namespace {

// Both are needed: an ordinary order and the shop's setting. Other kinds are refused when stock
// runs out.
Overdraw OverdrawFor(const Tdm& dm, LineKind kind) {
    const bool allowed = kind == LineKind::Ordered && dm.ini.ReadBool("DianCai", "FuKuCun");
    return allowed ? Overdraw::Allow : Overdraw::Refuse;
}

double DiscountFor(Tdm& dm, const Row& dish, LineKind kind) {
    if (kind == LineKind::FreeGoods) return 0;
    if (kind != LineKind::Ordered) return 1;
    const double zk = dm.db.Scalar("select zk from spfl where id = ?", {dish.Int("spfl_id")}).Number();
    // Only a value between 0 and 1 is a discount: 0.8 stays 0.8, while 0 or 1.5 becomes 1, the
    // full price.
    return zk > 0 && zk < 1 ? zk : 1;
}

// Copied into the line, so that later edits to the dish leave written lines alone. The stock code
// reads the name and the flags from here.
Row DishColumns(const Row& dish) {
    return {{"sp_id", dish.Id()},
            {"sp_dbsp", dish.Int("sfdb")},
            {"sp_sfzdxf", dish.Int("sfzdxf")},
            {"sp_mingcheng", dish.Text("mingcheng")},
            {"sp_danwei", dish.Text("danwei")},
            {"sp_jzticheng", dish.Number("jzticheng")},
            {"sp_tcfs", dish.Int("sftc")},
            {"sp_sfjkc", dish.Int("sfjkc")},
            {"sp_sfdz", dish.Int("sfdz")},
            {"IsJiFen", dish.Int("IsJiFen")},
            {"IsFanQuan", dish.Int("IsFanQuan")}};
}

Row LineColumns(Tdm& dm, const NewOrderLine& line) {
    const Row bill = dm.db.Get("xs", line.xs_id);
    const Row dish = dm.db.Get("sp", line.sp_id);
    // A given price of 0 is kept; the list price steps in when none was given.
    const double price = line.danjia.value_or(dish.Number("danjia"));
    const double discount = DiscountFor(dm, dish, line.kind);
    // A reserved dish earns its commission on the agreed price, any other on the list price.
    const Row priced = line.kind == LineKind::Reserved ? dish.With({{"danjia", price}}) : dish;
    // The amount follows from the columns beside it: a discount of 0.9 on 2 portions at 30 gives
    // 0.9 * 60 = 54.
    Row row = DishColumns(dish)
                  .With(LineCommission(dm, priced, bill.Int("yg_id")))
                  .With({{"xs_id", bill.Id()},
                         {"union_id", bill.Int("union_id")},
                         {"zy_id", bill.Int("zy_id")},
                         {"zy_mingcheng", bill.Text("zy_mingcheng")},
                         {"danjia", price},
                         {"shuliang", line.shuliang},
                         {"hyzhekou", 1},
                         {"spzhekou", discount},
                         {"zhekou", discount},
                         {"jine", discount * (price * line.shuliang)},
                         {"ck_id", line.ck_id},
                         {"zt", line_state::kCookNow},
                         {"bz", line.bz},
                         {"csid", line.csid},
                         {"csname", line.csname},
                         {"xfriqi", dm.Now()}});
    if (line.kind == LineKind::FreeGoods) row.Set("qtzt", line_mark::kGiven).Set("hyzhekou", 0);
    // LineCommission sets yg_id to 0 for a dish without commission. These kinds name the bill's
    // waiter all the same; an ordered line keeps the 0.
    if (line.kind != LineKind::Ordered) row.Set("yg_id", bill.Int("yg_id"));
    return row;
}

void WritePackageParts(Tdm& dm, int line_id, const NewOrderLine& line) {
    // Parts given with the line replace the menu's. They are stored for one portion, and the stock
    // code multiplies them.
    for (const LinePart& part : line.parts ? *line.parts : PartsOfDish(dm, line.sp_id)) {
        dm.db.Insert("xsc_dbmx", {{"xsc_id", line_id},
                                  {"sp_id", line.sp_id},
                                  {"mx_id", part.sp_id},
                                  {"shuliang", part.shuliang},
                                  {"ck_id", line.ck_id}});
    }
}

}  // namespace

// The order of steps matters. The insert yields the id under which parts and lots are booked, the
// parts must be stored before TakeLineStock reads them, and the cost is known only after the take,
// hence the second write.
int WriteOrderLine(Tdm& dm, const NewOrderLine& line) {
    if (line.shuliang < 0 || line.danjia.value_or(0) < 0) throw Refusal("数量和单价不能小于零");
    Transaction transaction(dm.db);
    Row row = LineColumns(dm, line);
    const int id = dm.db.Insert("xsc", row);
    row.Set("id", id);
    if (row.Flag("sp_dbsp")) WritePackageParts(dm, id, line);
    dm.db.Update("xsc", id,
                 {{"chengben", TakeLineStock(dm, row, line.shuliang, OverdrawFor(dm, line.kind))}});
    transaction.Commit();
    return id;
}

void CheckOrderable(Tdm& dm, const NewOrderLine& line) {
    // Multiplied by the quantity before the check, so 3 portions of a package with 2 of a part ask
    // for 6.
    const LineParts needed = Portions(line.parts ? *line.parts : PartsOfDish(dm, line.sp_id), line.shuliang);
    if (const auto shortage = FindShortage(dm, needed, line.ck_id, OverdrawFor(dm, line.kind))) {
        throw Refusal(shortage->Text());
    }
}

Row OrderDish(Tdm& dm, KitchenQueue& queue, const NewOrderLine& line) {
    queue.RequireIdle();
    // Where the setting is absent, lines are printed at once.
    const bool print_at_once = dm.ini.ReadBool("PrintMain", "isprint", true);

    Transaction transaction(dm.db);
    if (!FindTableOfBill(dm, line.xs_id)) throw Refusal("请选择正在消费的台位，进行新增消费");
    if (line.ck_id == 0) throw Refusal("请先添加仓库信息");
    CheckOrderable(dm, line);
    const int id = WriteOrderLine(dm, line);
    // Printing by hand marks the line as due and queues nothing. Otherwise the tickets are
    // recorded as owed in this same transaction, so the line cannot be stored without them.
    if (!print_at_once) dm.db.Update("xsc", id, {{"isprint", kitchen_due::kEverything}});
    if (print_at_once) OweTickets(dm, {id}, kitchen_due::kOnItsWay);
    const KitchenRows rows = print_at_once ? KitchenRowsOf(dm, {id}) : KitchenRows();
    // Read back last, so that the caller gets the cost and print mark written after the insert.
    const Row stored = dm.db.Get("xsc", id);
    transaction.Commit();

    // After the commit, so that an order that fails cannot reach the kitchen. With printing by
    // hand the list is empty.
    queue.Append(rows);
    return stored;
}

// Rates are percentages: 5 on a base of 60 gives 3, and 5 on a price of 40 gives 2. A kind outside
// the three cases earns 0.
double DishCommission(CommissionKind kind, double rate, double fixed, double base, double price) {
    switch (kind) {
        case CommissionKind::Fixed:
            return fixed;
        case CommissionKind::RateOfBase:
            return rate * base / 100;
        case CommissionKind::RateOfPrice:
            return rate * price / 100;
        default:
            return 0;
    }
}

Row LineCommission(Tdm& dm, const Row& dish, int waiter_id) {
    const auto kind = static_cast<CommissionKind>(dish.Int("sftc"));
    if (kind == CommissionKind::None || waiter_id == 0) return {{"yg_id", 0}, {"ticheng", 0}};
    const TYGClass waiter = FindEmployee(dm, waiter_id);
    // An unknown waiter stays on the line, but the row then has no ticheng entry at all, unlike
    // the explicit 0 above.
    if (waiter.id == 0) return {{"yg_id", waiter_id}};
    return {{"yg_id", waiter_id},
            {"ticheng", DishCommission(kind, waiter.ticheng, dish.Number("tcjine"), dish.Number("jzticheng"),
                                       dish.Number("danjia"))}};
}

// Stops a typed 0, which WriteOrderLine would let through, as it refuses only numbers below zero.
double ReadLineQuantity(const QString& text) {
    return CheckedNumber(text, LineQuantityShape(), kWrongLineQuantity);
}

double ReadLinePrice(const QString& text) {
    return CheckedNumber(text, LinePriceShape(), kWrongLinePrice);
}

}  // namespace mensaro
