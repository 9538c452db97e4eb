/*
 * Groups the bills in SQL and sums the resulting rows again in memory by the keys that each table
 * needs. Revenue::Load runs a single query by day, period and till, and derives its four tables
 * from it. The two statistics run several queries inside one reading transaction. They count
 * guests and tables straight from xs, but take the money from kBillsByOpening, where a merged bill
 * comes only once.
 */
#include "reports/takings/takings.h"

namespace mensaro {
namespace {

// Every bill's money once, as `bill`. A merged header's own `kssj` is the time of merging, so it takes that
// of its earliest table instead. That table is found from the header: single bills all share the union_id 0.
constexpr char kBillsByOpening[] =
    "(select kssj, gscc_id, xfjine, yhjine, ssjine from xs where coalesce(union_id, 0) = 0 "
    "union all select xs.kssj, xs.gscc_id, header.xfjine, header.yhjine, header.ssjine "
    "from xs join \"union\" header on header.id = xs.union_id where xs.id = "
    "(select id from xs other where other.union_id = header.id order by other.kssj, other.id limit 1)) bill";

// Rows of `rq`, `canduan`, `port` and the figures.
Rows RevenueCells(Tdm& dm, const DayRange& days) {
    Where where;
    where.During("jssj", days).Add("djzt <> ?", {BillState::Open});
    // Free bills count in `md` and not in `zsr`, while `yh` covers both sorts. With 100 settled,
    // 50 on account and 30 free and settled, `zsr` is 150, `ysr` 100, `wsr` 50 and `md` 30.
    const QString sql =
        "select %1 as rq, coalesce(canduan, '') as canduan, portName as port, sum(yh_zzyh) as yh, "
        "sum(case when %2 then ysjine end) as zsr, sum(case when %2 and djzt = 1 then ysjine end) as ysr, "
        "sum(case when %2 and djzt = 2 then ysjine end) as wsr, sum(case when ismiandan = 1 and djzt = 1 "
        "then ysjine end) as md "
        "from %3 bill left join gscc on gscc.id = bill.gscc_id%4 group by 1, 2, 3";
    return WithTillNames(dm, dm.db.OpenQuery(sql.arg(dm.db.Sql().DayOf("jssj"), "coalesce(ismiandan, 0) <> 1",
                                                     kBills, where.Sql()),
                                             where.Parameters()));
}

// Rows of `spfl_mingcheng`, `sp_mingcheng` and the figures, by these two. Bills without lines give a row
// without a dish.
Rows SoldDishes(Tdm& dm, const TimeSpan& span) {
    // The test for returned lines belongs to the join, not to the where clause: a bill whose lines
    // were all returned still gives its row without a dish. The inner query groups by price as
    // well, so 2 sold at 10 and 1 at 12 become one dish with Fdanjia 10, the lowest price,
    // Fshuliang 3 and Fzjine 32.
    const Where where = span.Holds("xs.kssj");
    const QString sql =
        "select coalesce(sp.spfl_mingcheng, '') as spfl_mingcheng, sp_mingcheng, min(price) as Fdanjia, "
        "sum(quantity) as Fshuliang, sum(price * quantity) as Fzjine, sum(charged) as Fzhjine "
        "from (select sp_id, sp_mingcheng, danjia as price, sum(shuliang) as quantity, sum(jine) as charged "
        "from xs left join xsc on xsc.xs_id = xs.id and coalesce(xsc.qtzt, '') <> ?%1 group by 1, 2, 3) sold "
        "left join sp on sp.id = sold.sp_id group by 1, 2";
    // The values must follow the order of the question marks, and the one in the join stands
    // before those of the where clause.
    return SumByKey(dm.db.OpenQuery(sql.arg(where.Sql()), Values{line_mark::kReturned} + where.Parameters()),
                    {"spfl_mingcheng", "sp_mingcheng"}, {"Fshuliang", "Fzjine", "Fzhjine"});
}

}  // namespace

Revenue Revenue::Load(Tdm& dm, const DayRange& days) {
    const QStringList figures = {"zsr", "ysr", "wsr", "yh", "md"};
    const Rows periods = RevenueCells(dm, days);
    Rows dates = periods;
    // Puts the date where the meal period stood, so that all four tables have their key in
    // `canduan` and can be shown with the same columns.
    for (Row& cell : dates) cell.Set("canduan", cell.Text("rq"));
    return {.by_period = SumByKey(periods, {"canduan"}, figures),
            .by_period_and_till = SumByKey(periods, {"canduan", "port"}, figures),
            .by_day = SumByKey(dates, {"canduan"}, figures),
            .by_day_and_till = SumByKey(dates, {"canduan", "port"}, figures)};
}

Rows QueryBusinessStatistics(Tdm& dm, const DayRange& days, StatisticsPeriod period,
                             const std::optional<QString>& voucher_kind) {
    Where where;
    where.During("bill.kssj", days);
    if (voucher_kind) where.Add("daijinquanleixing = ?", {*voucher_kind});
    const QString key =
        period == StatisticsPeriod::Day ? dm.db.Sql().DayOf("bill.kssj") : dm.db.Sql().MonthOf("bill.kssj");
    const auto sums = [&](const QString& figures, const QString& bills) {
        return dm.db.OpenQuery(
            QString("select %1 as riqi, %2 from %3 left join gscc on gscc.id = bill.gscc_id%4 group by 1")
                .arg(key, figures, bills, where.Sql()),
            where.Parameters());
    };

    const Transaction reading(dm.db, Transaction::Reading);
    const Rows counts = sums("count(*) as danshu, sum(rs) as renshu", "xs bill");
    const Rows money = sums(
        "sum(xfjine) as xfje, sum(xfjine - yh_lastzje) as zhequje, sum(yh_lastzje) as yingshouje, "
        "sum(yh_zzyh) as molingje, sum(ssjine) as ssje, sum(xianjin - coalesce(zljine, 0)) as xianjin, "
        "sum(MianDan_JinE) as miandan, sum(daijinquan) as canquan, sum(yinhangka) as yinhangka, "
        "sum(chuzhika) as huiyuanka",
        kBillsByOpening);
    // Joins the counts and the money of the same `riqi`. A day whose tables were all merged into a
    // bill opened the day before has counts but no money, and still keeps its row.
    return SumByKey(counts + money, {"riqi"},
                    {"danshu", "renshu", "xfje", "zhequje", "yingshouje", "molingje", "ssje", "xianjin",
                     "miandan", "canquan", "yinhangka", "huiyuanka"});
}

QStringList VoucherKindsOnOffer(Tdm& dm) {
    return Texts(dm.db.OpenQuery("select mingcheng from daijinquanleixing order by id"), "mingcheng");
}

OverallStatistics OverallStatistics::Load(Tdm& dm, const TimeSpan& span) {
    const Transaction reading(dm.db, Transaction::Reading);
    const Where where = span.Holds("kssj");
    const auto sums = [&](const QString& figures, const QString& bills) {
        // Sums without a group by give one row even when no bill matches, so there is a row to
        // dereference.
        return *dm.db.First("select " + figures + " from " + bills + where.Sql(), where.Parameters());
    };
    const Row guests =
        sums("count(*) as zds, sum(rs) as jdrs, sum(case when djzt = 0 then rs end) as zdrs", "xs");
    // Two tables opened at 18:00 and 18:30 and then merged count as 2 in `zds`, but their common
    // bill adds its money once, at 18:00.
    const Row money = sums("sum(xfjine) as xfje, sum(yhjine) as yhje, sum(ssjine) as ssje", kBillsByOpening);
    Row totals = guests.Only({"zds"});
    for (const QString& name : money.Names()) totals.Set(name, RoundTo(money.Number(name)));

    OverallStatistics statistics = {.arrived = guests.Int("jdrs"), .present = guests.Int("zdrs")};
    const Rows dishes = SoldDishes(dm, span);
    // Each category repeats the totals of all bills, so adding these up over the rows would
    // multiply them. The name and price of a single dish mean nothing for a category and are
    // dropped.
    for (const Row& category : SumByKey(dishes, {"spfl_mingcheng"}, {"Fshuliang", "Fzjine", "Fzhjine"}))
        statistics.qrytotal << totals.With(category.Without({"sp_mingcheng", "Fdanjia"}));
    for (const Row& dish : dishes) {
        // This row stands for bills without lines. It is no dish, but it did count among the
        // categories, so the totals appear even when there are only such bills.
        if (dish.IsNull("sp_mingcheng")) continue;
        statistics.qrydetail << dish.With(
            {{"yhjine", RoundTo(dish.Number("Fzjine") - dish.Number("Fzhjine"))}});
    }
    return statistics;
}

}  // namespace mensaro
