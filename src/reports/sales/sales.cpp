/*
 * Reads order lines, payments, purchases and stock, and shapes them into rows for the sales
 * windows. The margin queries share the filter LinesOf and add the negative rows of Deductions
 * when the kind calls for them. They read inside one transaction, so that lines and deductions
 * come from the same state of the data. Dish sales and goods flow are grouped in SQL before names
 * are joined. Marked lines and cook lines both go through EventLines.
 */
#include "reports/sales/sales.h"

#include <QHash>

namespace mensaro {
namespace {

constexpr int kDeductionLine = -9999;  // the sp_id of a discount or a free checkout
// A line without a recorded cost counts its whole amount as margin: 30 with cost 12 gives 18, 30
// with NULL gives 30.
constexpr char kMargin[] = "xsc.jine - coalesce(xsc.chengben, 0)";
// The left joins keep lines whose bill has no payment record yet.
constexpr char kLinesWithPayment[] =
    "xsc left join xs on xs.id = xsc.xs_id left join gscc on gscc.id = xs.gscc_id";

// A line whose sp_id is 0 or NULL is neither a dish nor a table charge, so it appears under All
// alone. All and Discounts add no condition here.
Where LinesOf(const TimeSpan& span, MarginKind kind) {
    Where where = span.Holds("xsc.xfriqi");
    if (kind == MarginKind::Dishes) where.Add("coalesce(xsc.sp_id, 0) > 0");
    if (kind == MarginKind::Tables) where.Add("coalesce(xsc.sp_id, 0) < 0");
    return where;
}

// The text of `name` by id, NULL for an id that has none.
class NamesById {
public:
    NamesById(Tdm& dm, const QString& table, const QString& name) {
        // The name is read by position because its column differs from table to table.
        for (const Row& row : dm.db.OpenQuery(QString("select id, %1 from %2").arg(name, table)))
            names_.insert(row.Id(), row.AllValues()[1]);
    }

    // Replaces the id with its name.
    void Name(Value& id) const { id = id.IsNull() ? Value() : names_.value(id.Int()); }

private:
    QHash<int, Value> names_;
};

// The query selects ck_id as ckmc and sp_id as spflmc; these ids are placeholders that the
// callback overwrites with names. That is why sp_id is selected a second time under its own name.
// Tills are named here too, so the caller must not pass these rows through WithTillNames again.
Rows ChargedLines(Tdm& dm, const TimeSpan& span, MarginKind kind) {
    const Where where = LinesOf(span, kind).Add("xsc.jine > 0");
    // The warehouse and the category come from their few rows here: joined, SQLite would look both up again
    // for each of a year's lines, which took a third of its time.
    const QString sql =
        "select xsc.xfriqi, xsc.ck_id as ckmc, xsc.zy_mingcheng, xsc.sp_id as spflmc, xsc.sp_id, "
        "xsc.sp_mingcheng, "
        "xsc.sp_danwei, xsc.danjia, xsc.shuliang, xsc.zhekou, xsc.jine, %1 as spml, portName as port "
        "from %2%3 order by xsc.xfriqi, xsc.id";
    const NamesById warehouses(dm, "ck", "mingcheng");
    const NamesById categories(dm, "sp", "spfl_mingcheng");
    Rows lines;
    qsizetype warehouse = -1, category = -1, till = -1;
    // Named as each comes, while it is still in the processor's cache.
    dm.db.ForEach(sql.arg(kMargin, kLinesWithPayment, where.Sql()), where.Parameters(), [&](Row line) {
        // The positions are the same in all rows of one query, so they are looked up on the first
        // row and reused.
        if (lines.isEmpty()) {
            warehouse = line.IndexOf(u"ckmc");
            category = line.IndexOf(u"spflmc");
            till = line.IndexOf(u"port");
        }
        warehouses.Name(line.At(warehouse));
        categories.Name(line.At(category));
        NameTill(dm, line.At(till));
        lines << std::move(line);
    });
    return lines;
}

// Bill discounts, then free checkouts, with the fields of ChargedLines. A reversed bill keeps its payment
// record and its marks, but nothing is taken off it until it is paid again.
Rows Deductions(Tdm& dm, const TimeSpan& span) {
    // The first arg() fills %1, the second fills all three %2. A discount of 20 thus becomes
    // quantity 1 with price, amount and margin of -20, and lowers the sums like any other line.
    const QString like_a_line =
        "%1 as sp_id, '' as ckmc, '' as sp_danwei, 1 as shuliang, 1 as zhekou, -%2 as danjia, -%2 as jine, "
        "-%2 as spml, portName as port ";
    // A payment belongs to a single bill or to a merged one, whose header takes precedence. The
    // join skips bills under a merged one, which could otherwise repeat its discount once per
    // table. With neither bill found, the state is NULL, the comparison fails and the discount is
    // left out.
    const Where discounted = span.Holds("jzriqi")
                                 .Add("yh_zzyh <> 0")
                                 .Add("coalesce(header.djzt, xs.djzt) <> ?", {BillState::Open});
    const Rows discounts = dm.db.OpenQuery(
        "select jzriqi as xfriqi, coalesce(header.zy_mingcheng, xs.zy_mingcheng) as zy_mingcheng, '账单优惠' "
        "as sp_mingcheng, "
        "case yh_fs when 0 then '按金额签单优惠' when 1 then '按折扣签单优惠' when 2 then '直接输入最终金额' "
        "end as spflmc, " +
            like_a_line.arg(kDeductionLine).arg("yh_zzyh") +
            "from gscc left join xs on xs.gscc_id = gscc.id and coalesce(xs.union_id, 0) = 0 "
            "left join \"union\" header on header.gscc_id = gscc.id" +
            discounted.Sql() + " order by jzriqi, gscc.id",
        discounted.Parameters());
    const Where waived = span.Holds("jssj").Add("ismiandan = 1").Add("djzt <> ?", {BillState::Open});
    return discounts +
           dm.db.OpenQuery(
               "select jssj as xfriqi, zy_mingcheng, '免费结账' as sp_mingcheng, '免费结账' as spflmc, " +
                   like_a_line.arg(kDeductionLine).arg("ysjine") + "from " + kBills +
                   " bill left join gscc on gscc.id = bill.gscc_id" + waived.Sql() +
                   " order by jssj, gscc_id",
               waived.Parameters());
}

bool HasLines(MarginKind kind) {
    return kind != MarginKind::Discounts;
}

bool HasDeductions(MarginKind kind) {
    return kind == MarginKind::All || kind == MarginKind::Discounts;
}

// The giver is joined from the left, so lines without one stay, with a NULL `mingcheng`.
Rows EventLines(Tdm& dm, const DayRange& days, Where where) {
    where.During("xfriqi", days);
    return dm.db.OpenQuery("select xsc.*, yg.mingcheng from xsc left join yg on yg.id = xsc.ZengCai_ygid" +
                               where.Sql() + " order by xfriqi, xsc.id",
                           where.Parameters());
}

}  // namespace

Rows QueryMarginLines(Tdm& dm, const TimeSpan& span, MarginKind kind) {
    const Transaction reading(dm.db, Transaction::Reading);
    Rows rows = HasLines(kind) ? ChargedLines(dm, span, kind) : Rows();
    if (HasDeductions(kind)) rows << WithTillNames(dm, Deductions(dm, span));
    return rows;
}

// Unlike ChargedLines, this leaves out the test for a positive amount. A dish sold at 30 with cost
// 12 and one given away with cost 8 make 18 - 8 = 10; a discount of 5 brings the day to 5. A day
// with neither lines nor deductions gets no row.
Rows QueryMarginByDay(Tdm& dm, const DayRange& days, MarginKind kind) {
    const Transaction reading(dm.db, Transaction::Reading);
    const TimeSpan span = TimeSpan::Of(days);
    Rows rows;
    if (HasLines(kind)) {
        const Where where = LinesOf(span, kind);
        rows = dm.db.OpenQuery(QString("select %1 as rq, sum(%2) as spml from xsc%3 group by 1")
                                   .arg(dm.db.Sql().DayOf("xfriqi"), kMargin, where.Sql()),
                               where.Parameters());
    }
    if (HasDeductions(kind)) {
        // The day is cut from the text before the first space, so "2024-05-03 18:20:00" gives
        // "2024-05-03". It must match what DayOf yields in SQL, or SumByKey would split one day
        // into two rows.
        for (const Row& row : Deductions(dm, span))
            rows << Row{{"rq", row.Text("xfriqi").section(' ', 0, 0)}, {"spml", row["spml"]}};
    }
    return SumByKey(rows, {"rq"}, {"spml"});
}

// The SQL returns one row per dish and port, which is then summed in two ways: 3 sold at one till
// and 2 at another give 5 in by_dish, but 3 and 2 in by_dish_and_till. The parameters of `lines`
// must precede those of `dishes`, as their conditions do in the SQL.
DishSales DishSales::Load(Tdm& dm, const DayRange& days, const QList<int>& category_ids) {
    const Where lines = LinesOf(TimeSpan::Of(days), MarginKind::Dishes).Add("xsc.jine > 0");
    Where dishes;
    if (!category_ids.isEmpty()) dishes.In("sp.spfl_id", category_ids);
    // Grouped by an expression, or SQLite would walk through the lines of all years in the order of their
    // dishes.
    const QString sql =
        "select sold.*, sp.mingcheng, sp.danwei, sp.spfl_mingcheng, sp.pinyin, sp.zbianhao from "
        "(select coalesce(xsc.sp_id, 0) as sp_id, portName as port, sum(xsc.shuliang) as xscshuliang, "
        "sum(xsc.jine) as xscjine, "
        "sum(%1) as spml from %2%3 group by 1, 2) sold left join sp on sp.id = sold.sp_id%4";
    const Rows sold =
        WithTillNames(dm, dm.db.OpenQuery(sql.arg(kMargin, kLinesWithPayment, lines.Sql(), dishes.Sql()),
                                          lines.Parameters() + dishes.Parameters()));

    const QStringList figures = {"xscshuliang", "xscjine", "spml"};
    DishSales sales = {SumByKey(sold, {"sp_id"}, figures), SumByKey(sold, {"sp_id", "port"}, figures)};
    // A sum over several tills belongs to none of them, so the port is dropped.
    for (Row& dish : sales.by_dish) dish = dish.Without({"port"});
    return sales;
}

// Purchases, sales and stock are summed per item before they are joined; joined as single lines, 2
// purchases and 3 sales would make 6 rows and inflate both sums. The union lists each item once,
// and the left joins leave NULL where a part has nothing. Stock is not bound to the days: it is
// the present quantity.
Rows QueryGoodsFlow(Tdm& dm, const DayRange& days) {
    const Where bought = Where().During("riqi", days);
    const Where sold = Where().During("xfriqi", days);
    const QString sql =
        "with bought as (select coalesce(sp_id, 0) as item, sum(shuliang) as jhsl, sum(jine) as jhje from "
        "jhc%1 group by 1), "
        "sold as (select coalesce(sp_id, 0) as item, sum(shuliang) as xssl, sum(jine) as xsje from xsc%2 "
        "group by 1), "
        "stock as (select sp_id as item, sum(shuliang) as kcsl from kc group by 1) "
        "select item as mn_spid, case item when %3 then '台位费' when %4 then '最低消费补差额' else "
        "sp.mingcheng end as mingcheng, "
        "sp.spfl_mingcheng, sp.zbianhao, sp.pinyin, sp.danwei, sp.sfjkc, sp.sfdb, jhsl, jhje, xssl, xsje, "
        "stock.kcsl "
        "from (select item from bought union select item from sold union select item from stock) items "
        "left join bought using (item) left join sold using (item) left join stock using (item) "
        "left join sp on sp.id = item order by item";
    return dm.db.OpenQuery(sql.arg(bought.Sql(), sold.Sql()).arg(kTableFeeLine).arg(kMinimumChargeLine),
                           bought.Parameters() + sold.Parameters());
}

Rows QueryMarkedLines(Tdm& dm, const DayRange& days, const QString& mark) {
    return EventLines(dm, days, Where().Add("qtzt = ?", {mark}));
}

// The value is the full price less what was charged: 2 at 28 with an amount of 0 give 56, with an
// amount of 20 they give 36.
Rows SummarizeMarkedLines(const Rows& lines) {
    Rows values;
    for (const Row& line : lines) {
        values << line.Only({"sp_id", "sp_danwei"})
                      .With({{"spmc", line["sp_mingcheng"]},
                             {"mfshuliang", line["shuliang"]},
                             {"mfxfjine",
                              line.Number("danjia") * line.Number("shuliang") - line.Number("jine")}});
    }
    return SumByKey(values, {"sp_id"}, {"mfshuliang", "mfxfjine"});
}

Rows QueryNamedCookLines(Tdm& dm, const DayRange& days) {
    // A NULL csid fails this test as well, so such lines are left out.
    return EventLines(dm, days, Where().Add("csid <> 0"));
}

}  // namespace mensaro
