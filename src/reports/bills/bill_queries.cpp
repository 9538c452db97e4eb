/*
 * Queries settled and open bills, their lines and the choices for narrowing them, and turns a
 * settled row into a reprint. Both bill lists go through SelectBills, which joins a bill with its
 * payment record and puts till names into `port`. Days, cashier and payment kind become SQL
 * conditions, while the till is matched afterwards in memory.
 */
#include "reports/bills/bill_queries.h"

#include "checkout/bill/receipt.h"
#include "reports/common/figures.h"

namespace mensaro {
namespace {

// Serves both as the column gscc_xianjin and as the condition for PaidBy::Cash, so the filter
// agrees with the figure shown. With xianjin 100 and zljine 15 it is 85; without the coalesce a
// NULL zljine would make the result NULL.
constexpr char kCashKept[] = "gscc.xianjin - coalesce(gscc.zljine, 0)";

// The left join keeps bills that have no payment record, with NULL in the columns of gscc.
Rows SelectBills(Tdm& dm, const QString& more_columns, const Where& where, const QString& order) {
    const QString sql =
        "select xs_id, union_id, zy_mingcheng, zbianhao, kssj, jssj, rs, bz, ssjine, ysjine, yhjine, zfjine, "
        "bill.zljine, hy_mingcheng, bill.hy_id, portName as port, %1 "
        "from %2 bill left join gscc on gscc.id = bill.gscc_id%3 order by %4";
    return WithTillNames(
        dm, dm.db.OpenQuery(sql.arg(more_columns, kBills, where.Sql(), order), where.Parameters()));
}

// PaidBy::Anything is not in the map and gives an empty string, so test for it before calling.
QString AmountPaidBy(PaidBy kind) {
    return QMap<PaidBy, QString>{{PaidBy::Cash, kCashKept},
                                 {PaidBy::Voucher, "daijinquan"},
                                 {PaidBy::StoredValue, "chuzhika"},
                                 {PaidBy::BankCard, "yinhangka"}}
        .value(kind);
}

}  // namespace

Rows QuerySettledBills(Tdm& dm, const SettledBillFilter& filter) {
    Where where;
    where.Add("djzt = ?", {BillState::Settled}).During("jssj", filter.days);
    if (filter.cashier) where.Add("kdren = ?", {*filter.cashier});
    if (filter.paid_by != PaidBy::Anything) where.Add(AmountPaidBy(filter.paid_by) + " <> 0");
    const QString columns =
        "ismiandan, xfjine, yufjine, jifen, canduan, hy_cardno, %1 as gscc_xianjin, xianjin, DianZiQuan, "
        "daijinquan, "
        "daijinquanmz, yinhangka, kahao, chuzhika, fanquan, fapiao, jzriqi, kdren, '已结账单' as zt";
    Rows bills = SelectBills(dm, columns.arg(kCashKept), where, "jssj desc, gscc_id desc");
    // WithTillNames has by now put this till's name where the stored port was empty or a
    // handheld's. A condition in SQL would see the stored value and miss those bills.
    if (filter.till) bills.removeIf([&](const Row& bill) { return bill.Text("port") != *filter.till; });
    return bills;
}

Rows QueryOpenBills(Tdm& dm) {
    const QString amounts =
        "coalesce(xfjine, case when bill.union_id = 0 "
        "then (select sum(jine) from xsc where xsc.xs_id = bill.xs_id) "
        "else (select sum(jine) from xs join xsc on xsc.xs_id = xs.id where xs.union_id = bill.union_id) "
        "end, 0) as xfjine, "
        "case when bill.union_id = 0 then yufjine "
        "else (select sum(xs.yufjine) from xs where xs.union_id = bill.union_id) end as yufjine";
    // Bills with a jssj come first, the latest on top; those without one sort as 1970 and follow
    // by kssj.
    return SelectBills(dm, amounts, Where().Add("djzt = ?", {BillState::Open}),
                       "coalesce(jssj, '1970-01-01 00:00:00') desc, kssj, bill.id");
}

Rows QueryBillLines(Tdm& dm, WholeBill bill) {
    return dm.db.OpenQuery(
        "select xsc.*, sp.zbianhao, sp.danjia as ysdanjia from xs join xsc on xsc.xs_id = xs.id "
        "left join sp on sp.id = xsc.sp_id where " +
            bill.Members() + " order by xsc.id",
        {bill.Id()});
}

Rows CashierChoices(Tdm& dm) {
    return dm.db.OpenQuery("select id, name as mingcheng from log where qx <> ? order by id",
                           {user_class::kBack});
}

Rows TillChoices(Tdm& dm) {
    // The id must not be 0, which the till window's filter reads as no till chosen.
    const Row this_till = {{"id", -1}, {"mingcheng", dm.Settings1.portName}};
    return Rows{this_till} + dm.db.OpenQuery("select id, mingcheng from duankou order by id");
}

Report ReprintAsPaid(Tdm& dm, const Row& bill) {
    Report report = ReprintReceipt(dm, WholeBill::Of(bill));
    const QString card = bill.Text("hy_cardno");
    report.variables = report.variables.Without({"台位名称", "余额", "可用积分", "本次积分"})
                           .With({{"卡号", card.isEmpty() ? card : "卡号：" + card},
                                  {"会员名称", bill.Text("hy_mingcheng")}});
    return report;
}

}  // namespace mensaro
