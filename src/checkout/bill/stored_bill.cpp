/*
 * Reads a single or merged bill into a header, table rows and typed lines, compares two readings
 * of it, and turns lines back into rows for display. The queries for tables and lines share the
 * condition that the WholeBill key supplies, and each sorts by id. SameAs depends on that order,
 * because it compares tables and lines position by position.
 */
#include "checkout/bill/stored_bill.h"

namespace mensaro {
namespace {

// Lines of the handheld units may lack their factors, which must not read as "free".
double FactorOr(const Value& factor, double fallback) {
    return factor.IsNull() ? fallback : factor.Number();
}

CheckoutLine LineOf(const Row& row) {
    // The left join leaves list_price null when the dish is not in sp; the line's own danjia then
    // serves as ysdanjia.
    const bool listed = !row.IsNull("list_price");
    // Also the fallback for spzhekou: a line with zhekou 0.8 and no spzhekou gets 0.8 for both,
    // and one with neither gets 1.
    const double zhekou = FactorOr(row["zhekou"], 1);
    // For any other kind of commission the waiter's rate is passed on as 0.
    const bool commission_on_price = row["sp_tcfs"] == Value(CommissionKind::RateOfPrice);
    // ydanjia stays empty when it is null, which keeps a missing price apart from a price of 0.
    return {.id = row.Id(),
            .xs_id = row.Int("xs_id"),
            .zy_id = row.Int("zy_id"),
            .sp_id = row.Int("sp_id"),
            .spfl_id = row.Int("spfl_id"),
            .zy_mingcheng = row.Text("zy_mingcheng"),
            .zbianhao = row.Text(row.Int("sp_id") == kTableFeeLine ? "sp_mingcheng" : "zbianhao"),
            .sp_mingcheng = row.Text("sp_mingcheng"),
            .sp_danwei = row.Text("sp_danwei"),
            .qtzt = row.Text("qtzt"),
            .shuliang = row.Number("shuliang"),
            .ysdanjia = row.Number(listed ? "list_price" : "danjia"),
            .hyjia = row.Number("hyjia"),
            .danjia = row.Number("danjia"),
            .ydanjia = row.IsNull("ydanjia") ? std::nullopt : std::optional(row.Number("ydanjia")),
            .ishyMoney = row.Flag("ishyMoney"),
            .spzhekou = FactorOr(row["spzhekou"], zhekou),
            .hyzhekou = FactorOr(row["hyzhekou"], 1),
            .zhekou = zhekou,
            .jine = row.Number("jine"),
            .ticheng = row.Number("ticheng"),
            .waiter_rate = commission_on_price ? row.Number("waiter_rate") : 0,
            .sp_sfdz = row.Flag("sp_sfdz"),
            .sp_sfzdxf = row.Int("sp_sfzdxf") == 1,
            .sp_dbsp = row.Flag("sp_dbsp"),
            .IsJiFen = row.Int("IsJiFen") == 1,
            .IsFanQuan = row.Int("IsFanQuan") == 1};
}

}  // namespace

StoredBill StoredBill::Load(Tdm& dm, WholeBill key) {
    StoredBill bill{key, dm.db.Get(key.Table(), key.Id())};
    // The table's present zbianhao is used, or the name kept in xs when the table no longer
    // exists.
    bill.tables = dm.db.OpenQuery(
        "select xs.id, xs.zy_id, xs.union_id, xs.djzt, xs.gscc_id, xs.yufjine, xs.rs, xs.bz, xs.kssj, "
        "coalesce(zy.zbianhao, xs.zy_mingcheng) as zbianhao, zy.mingcheng, zy.zdxf, yg.mingcheng as ygmc "
        "from xs left join zy on zy.id = xs.zy_id left join yg on yg.id = xs.yg_id where " +
            key.Members() + " order by xs.id",
        {key.Id()});
    bill.lines = LoadCheckoutLines(dm, key);
    return bill;
}

CheckoutLines LoadCheckoutLines(Tdm& dm, WholeBill key) {
    CheckoutLines lines;
    // Lines are sorted by their own id and not by table, so those of a merged bill's tables may be
    // interleaved.
    dm.db.ForEach(
        "select xsc.*, sp.zbianhao, sp.danjia as list_price, sp.hyjia, sp.spfl_id, yg.ticheng as waiter_rate "
        "from xs join xsc on xsc.xs_id = xs.id left join sp on sp.id = xsc.sp_id "
        "left join yg on yg.id = xsc.yg_id where " +
            key.Members() + " order by xsc.id",
        {key.Id()}, [&](const Row& row) { lines << LineOf(row); });
    return lines;
}

bool StoredBill::SameAs(const StoredBill& other) const {
    const auto same_state = [](const Row& a, const Row& b) {
        // Guest count, remark and start time are not listed, so editing them does not make the
        // bill a different one.
        const QStringList state = {"id", "zy_id", "union_id", "djzt", "gscc_id", "yufjine"};
        return a.Only(state) == b.Only(state);
    };
    // The back office may change a dish's list and member price, code and category, a waiter's rate and a
    // table's minimum charge meanwhile: the bill is paid as the window showed it.
    const auto as_stored = [](CheckoutLine line) {
        line.spfl_id = 0;
        // The table fee keeps its code in the comparison because LineOf takes it from the stored
        // sp_mingcheng, not from the menu.
        line.zbianhao = line.sp_id == kTableFeeLine ? line.zbianhao : QString();
        line.ysdanjia = line.hyjia = line.waiter_rate = 0;
        return line;
    };
    // Lists of different length are unequal, so a dish added or a table merged in since counts as
    // a change.
    return State() == other.State() && std::ranges::equal(tables, other.tables, same_state) &&
           std::ranges::equal(lines, other.lines, {}, as_stored, as_stored);
}

// The keys are the field names that the checkout grid shows and that MergedLines sums, so rename
// them together.
Row CheckoutLineRow(const CheckoutLine& line) {
    return {{"sp_id", line.sp_id},
            {"zy_mingcheng", line.zy_mingcheng},
            {"sp_zbianhao", line.zbianhao},
            {"sp_mingcheng", line.sp_mingcheng},
            {"sp_danwei", line.sp_danwei},
            {"shuliang", line.shuliang},
            {"ysdanjia", line.ysdanjia},
            {"danjia", line.danjia},
            {"zhekou", line.zhekou},
            {"ysjine", line.ysjine()},
            {"jine", line.jine},
            {"qtzt", line.qtzt}};
}

Rows CheckoutLineRows(const CheckoutLines& lines) {
    Rows rows;
    // Row i stands for line i, which lets the checkout window use the grid's current index as a
    // line index.
    for (const CheckoutLine& line : lines) rows << CheckoutLineRow(line);
    return rows;
}

}  // namespace mensaro
