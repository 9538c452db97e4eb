/*
 * Reads what was consumed in a range of days: bills with their payments, totals by dish, and the
 * lines of one bill. Bills are chosen by the time they were settled, dishes by the date on their
 * lines, so the two need not cover the same sales. A merged bill is recognised by a union_id other
 * than 0, and its lines are gathered from each bill that carries that id.
 */
#include "members/queries/member_consumption.h"

namespace mensaro {

// The two placeholders in the select list come before those of the condition, so their values must
// lead the parameters. Cash is shown less the change: 100 received with 20 returned gives 80. The
// left join keeps bills that have no payment row, and an empty or handheld port is replaced by
// this till's.
Rows ConsumptionBills(Tdm& dm, const DayRange& days, int member_id) {
    Where where;
    where.Add("b.djzt = ?", {BillState::Settled}).During("b.jssj", days);
    if (member_id != 0) where.Add("b.hy_id = ?", {member_id});
    const QString select =
        "select b.xs_id, b.union_id, b.zy_mingcheng, b.zbianhao, b.kssj, b.jssj, b.rs, b.bz, b.ismiandan, "
        "b.xfjine, b.ssjine, b.ysjine, b.yhjine, b.zfjine, b.zljine, b.yufjine, "
        "b.hy_mingcheng, b.hy_id, b.jifen, b.canduan, b.kdren, '已结账单' as zt, "
        "p.hy_cardno, p.xianjin, p.xianjin - coalesce(b.zljine, 0) as gscc_xianjin, "
        "p.daijinquan, p.daijinquanmz, p.yinhangka, p.kahao, p.chuzhika, p.fanquan, p.fapiao, p.jzriqi, "
        "case when coalesce(p.portName, '') in ('', ?) then ? else p.portName end as port "
        "from %1 b left join gscc p on p.id = b.gscc_id";
    return dm.db.OpenQuery(select.arg(kBills) + where.Sql() + " order by b.jssj desc, b.id desc",
                           Values{kHandheldTill, dm.Settings1.portName} + where.Parameters());
}

// Lines are summed by dish before the join, so a dish that is gone from sp keeps its totals, only
// without a name.
Rows ConsumptionGoods(Tdm& dm, const DayRange& days, int member_id) {
    Where where;
    where.During("xfriqi", days).Add("coalesce(sp_id, 0) > 0");
    if (member_id != 0) {
        // A merged bill names its member in its header only.
        where.Add(
            "xs_id in (select id from xs where hy_id = ? and coalesce(union_id, 0) = 0 "
            "union all select xs.id from \"union\" u join xs on xs.union_id = u.id where u.hy_id = ?)",
            {member_id, member_id});
    }
    // The coalesce keeps SQLite from walking through the lines of all years in the order of their dishes.
    return dm.db.OpenQuery(
        "select sold.*, sp.mingcheng, sp.danwei, sp.spfl_mingcheng, sp.pinyin, sp.zbianhao "
        "from (select coalesce(sp_id, 0) as sp_id, sum(shuliang) as xscshuliang, sum(jine) as xscjine from "
        "xsc" +
            where.Sql() + " group by 1) sold left join sp on sp.id = sold.sp_id order by sold.sp_id",
        where.Parameters());
}

Rows ConsumptionLines(Tdm& dm, const Row& bill) {
    if (const int merged = bill.Int("union_id")) {
        return dm.db.OpenQuery(
            "select * from xsc where xs_id in (select id from xs where union_id = ?) order by id", {merged});
    }
    return dm.db.OpenQuery("select * from xsc where xs_id = ? order by id", {bill.Int("xs_id")});
}

}  // namespace mensaro
