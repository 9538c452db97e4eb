/*
 * Collects commissions from four kinds of record and sums them per employee. Each entry of
 * kSources describes one kind as pieces of SQL; Details assembles them into a query, and Load
 * stores the rows in the member the entry points to. Load then sums those same rows for the
 * summary, so details and totals agree.
 */
#include "reports/staff/commissions.h"

#include "reports/common/figures.h"

namespace mensaro {
namespace {

struct Source {
    // A pointer to the member that receives the rows, so that Load can treat the kinds in one
    // loop.
    Rows EarnedCommissions::*rows;
    const char* kind;
    const char* columns;
    const char* from;  // the table that holds the commission is called `source`
    const char* employee;
    const char* time;
    const char* earns;
};

// Each `columns` must yield `total_zytc`, which Load sums. Order lines store a rate per unit, so 3
// portions at 2 give 6; the other kinds take the stored amount as it is. Each `source` also needs
// an `id`, by which Details sorts.
constexpr Source kSources[] = {
    {&EarnedCommissions::qryxstc, "销售提成",
     "yg.mingcheng, zy_mingcheng, sp_mingcheng, sp_danwei, shuliang, danjia, zhekou, jine, xfriqi, "
     "case sp_tcfs when 0 then '无' when 1 then '按商品提成' when 2 then '按基准价乘提成比例' "
     "when 3 then '按售价乘提成比例' else '其他' end as tcfs, shuliang * source.ticheng as total_zytc",
     "xsc source", "source.yg_id", "source.xfriqi", "source.ticheng <> 0"},
    {&EarnedCommissions::qrycztc, "会员充值提成",
     "yg.mingcheng, riqi, source.zytc, hycardno, hy.mingcheng as hymingcheng, sfmoney, czmoney, shuoming, "
     "bz, "
     "fkfangshi, source.zytc as total_zytc",
     "hychongmoney source left join hy on hy.id = source.hybianhao", "source.zyid", "source.riqi",
     "source.zytc <> 0"},
    {&EarnedCommissions::qryhytc, "职员介绍会员提成",
     "bkriqi, zyxm, zytc, source.mingcheng, cardno, cardkind, zytc as total_zytc", "hy source", "source.zyid",
     "source.bkriqi", "source.zytc <> 0 and source.zyid <> 0"},
    {&EarnedCommissions::qryjsr, "介绍会员消费提成",
     "yg.mingcheng, kssj, source.zbianhao, jsr_id, jsr_tc, jsr_tcfs, jsr_tc as total_zytc",
     "(select id, kssj, zbianhao, jsr_id, jsr_tc, jsr_tcfs from xs "
     "union all select id, kssj, zbianhao, jsr_id, jsr_tc, jsr_tcfs from \"union\") source",
     "source.jsr_id", "source.kssj", "jsr_id > 0 and jsr_tc > 0"},
};

// The employee's name gets its own alias `ygmc`, because `mingcheng` can be something else, such
// as the member in `hy`.
Rows Details(Tdm& dm, const Source& source, const DayRange& days, int yg_id) {
    Where where;
    where.During(source.time, days).Add(source.earns);
    if (yg_id != 0) where.Add(QString("%1 = ?").arg(source.employee), {yg_id});
    return dm.db.OpenQuery(QString("select %1, coalesce(%2, 0) as zyid, yg.mingcheng as ygmc from %3 left "
                                   "join yg on yg.id = %2%4 order by %5, source.id")
                               .arg(source.columns, source.employee, source.from, where.Sql(), source.time),
                           where.Parameters());
}

}  // namespace

EarnedCommissions EarnedCommissions::Load(Tdm& dm, const DayRange& days, int yg_id) {
    const Transaction reading(dm.db, Transaction::Reading);
    EarnedCommissions earned;
    for (const Source& source : kSources) {
        earned.*source.rows = Details(dm, source, days, yg_id);
        // An employee with two kinds of commission gets two summary rows, told apart by
        // `shuoming`.
        for (const Row& sum : SumByKey(earned.*source.rows, {"zyid"}, {"total_zytc"})) {
            earned.qryygtc << sum.Only({"zyid", "total_zytc"})
                                  .With({{"mingcheng", sum.Text("ygmc")}, {"shuoming", source.kind}});
        }
    }
    return earned;
}

}  // namespace mensaro
