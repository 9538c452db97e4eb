/*
 * Closes a till's shift and prints the record of it. Shift::Load gathers the totals, counts and
 * category sums since the till's previous handover. The cashier's entry is then joined to them by
 * HandoverRow, which serves both SaveHandover and HandoverReport, so paper and table agree. Saving
 * must use the Shift that was loaded, since its previous handover shows whether another one came
 * in between.
 */
#include "checkout/cash/handover.h"

#include "core/lookups.h"

namespace mensaro {
namespace {

constexpr char kMinuteFormat[] = "yyyy-MM-dd HH:mm";

// A template's variable, and its column of jjb.
constexpr std::pair<const char*, const char*> kVariables[] = {{"交办时间", "jbsj"},
                                                              {"收银端", "portName"},
                                                              {"交办员工", "jiaobanren"},
                                                              {"接班员工", "jiebanren"},
                                                              {"备注", "bz"},
                                                              {"会员办卡收入", "hybksr"},
                                                              {"会员充值收入", "hyczsr"},
                                                              {"其它收入", "qtsr"},
                                                              {"其它支出", "qtzc"},
                                                              {"预订台位收入", "twydsr"},
                                                              {"公司退货收入", "jhth"},
                                                              {"公司进货支出", "jh"},
                                                              {"进货还款支出", "jhhkz"},
                                                              {"退货收款收入", "thhkz"},
                                                              {"原材料进货", "ycljh"},
                                                              {"原材料退货", "yclth"},
                                                              {"原材料进货还款支出", "ycljhhkz"},
                                                              {"原材料退货收款收入", "yclthhkz"},
                                                              {"销售收入", "xs"},
                                                              {"现金结账", "xsxianjin"},
                                                              {"银行卡结账", "xsyinhangka"},
                                                              {"会员卡结账", "hycard"},
                                                              {"代金券结账", "xsdaijinquan"},
                                                              {"代金券结账面值", "xsdaijinquanmz"},
                                                              {"挂账金额", "GuaZhang"},
                                                              {"免单金额", "MianDan"},
                                                              {"优惠金额", "YouHui"},
                                                              {"挂账现金结账", "gzxianjin"},
                                                              {"挂账银行卡结账", "gzyinhangka"},
                                                              {"挂账会员卡结账", "gzhycard"},
                                                              {"挂账代金券结账", "gzdaijinquan"},
                                                              {"挂账代金券结账面值", "gzdaijinquanmz"},
                                                              {"挂账免单金额", "gzMianDan"},
                                                              {"挂账优惠金额", "gzYouHui"},
                                                              {"现金总额", "zje"},
                                                              {"上次预留资金", "scylzj"},
                                                              {"交班金额", "jbjine"},
                                                              {"店内预留金额", "yljine"}};

// Works alike for a row about to be stored and one read back, as long as it has the jjb columns:
// the value of "xs" appears as “销售收入”.
Row Variables(const Row& jjb) {
    Row variables;
    for (const auto& [name, column] : kVariables) variables.Set(name, jjb[column]);
    return variables;
}

// The newest handover is the one with the highest id under this till's name. An empty row means
// that the till has had none, which Shift::Start relies on.
Row PreviousHandover(Tdm& dm) {
    return dm.db
        .First("select * from jjb where portName = ? order by id desc limit 1", {dm.Settings1.portName})
        .value_or(Row());
}

// Single bills and members of merged bills are counted by separate queries, and union_id keeps a
// bill from counting in both. A closed merged bill of three counts as 3.
Row CountTablesAndBills(Tdm& dm, const QDateTime& since) {
    // Keeps bills that still carry the unset closing time from counting as closed when `since`
    // lies before it, as it may on a till's first shift.
    const QDateTime closed_since = std::max(since, UnsetTime().addDays(1));
    // The members of a merged bill are closed when their header is.
    const int closed =
        dm.db.Scalar("select count(*) from xs where jssj >= ? and coalesce(union_id, 0) = 0", {closed_since})
            .Int() +
        dm.db
            .Scalar(
                "select count(*) from \"union\" u join xs on xs.union_id = u.id where u.jssj >= ? and u.djzt "
                "<> ?",
                {closed_since, BillState::Open})
            .Int();
    // The figures need not add up. A bill opened before the shift and closed during it is in
    // “已结账数” but not in “开单总数”, and the open tables are those open now, whenever they were opened.
    return {{"开单总数", dm.db.Scalar("select count(*) from xs where kssj >= ?", {since})},
            {"已结账数", closed},
            {"未结账数", dm.db.Scalar("select count(*) from zy where zhuangtai = ?", {table_state::kOpen})}};
}

// Table fees and top-ups, which have no category, stand under their own names.
Rows LoadCategoryTotals(Tdm& dm, const QDateTime& from, const QDateTime& to) {
    // Bills belong to the period by their opening time, both ends included. Lines of 2 and 3 in
    // one category give a single row of 5, and categories appear in the order of their first line.
    // The coalesce on qtzt keeps lines where it is null, which the comparison alone would drop.
    return dm.db.OpenQuery(
        "select coalesce(sp.spfl_mingcheng, xsc.sp_mingcheng) as mingcheng, sum(xsc.shuliang) as shuliang, "
        "sum(xsc.jine) as jine from xs join xsc on xsc.xs_id = xs.id left join sp on sp.id = xsc.sp_id "
        "where xs.kssj between ? and ? and coalesce(xsc.qtzt, '') <> ? group by 1 order by min(xsc.id)",
        {from, to, line_mark::kReturned});
}

}  // namespace

Shift Shift::Load(Tdm& dm) {
    // One reading transaction around all queries, so that the totals, counts and categories
    // describe the same state of the data.
    const Transaction snapshot(dm.db, Transaction::Reading);
    // The time and the previous handover have to be in place first, because Start() and jbsj bound
    // the queries below.
    Shift shift{dm.Now(), ComputeShiftTotals(dm), PreviousHandover(dm)};
    shift.counts = CountTablesAndBills(dm, shift.Start());
    shift.categories = LoadCategoryTotals(dm, shift.Start(), shift.jbsj);
    return shift;
}

// Without an earlier handover the shift reaches back to 1900, and so takes in all that the till's
// data holds.
QDateTime Shift::Start() const {
    return previous.IsEmpty() ? QDateTime({1900, 1, 1}, {1, 0}) : previous.Time("jbsj");
}

Row HandoverRow(Tdm& dm, const Shift& shift, const HandoverEntry& entry) {
    // Starts from the computed sums and adds what the staff entered. The names are stored beside
    // the ids, so a record keeps the names as they were at the handover.
    return shift.totals.sums.With({{"jbsj", shift.jbsj},
                                   {"portName", dm.Settings1.portName},
                                   {"jiaobr_id", entry.jiaobr_id},
                                   {"jiaobanren", FindEmployee(dm, entry.jiaobr_id).mingcheng},
                                   {"jiebr_id", entry.jiebr_id},
                                   {"jiebanren", FindEmployee(dm, entry.jiebr_id).mingcheng},
                                   {"bz", entry.bz},
                                   {"scylzj", shift.Reserve()},
                                   {"jbjine", RoundTo(entry.jbjine)},
                                   {"yljine", RoundTo(entry.yljine)}});
}

// An id of 0 means that nobody has been chosen.
void RequireHandoverStaff(const HandoverEntry& entry) {
    if (entry.jiaobr_id == 0) throw Refusal("请填写交班员工");
    if (entry.jiebr_id == 0) throw Refusal("请填写接班员工");
}

// Returns the id of the new jjb row. The check, the row and the marking share one transaction, so
// a refusal at the check comes before anything is written.
int SaveHandover(Tdm& dm, const Shift& shift, const HandoverEntry& entry) {
    RequireHandoverStaff(entry);
    return FailingAs("操作失败", [&] {
        Transaction transaction(dm.db);
        // Tills may share a name, and the reserve is handed on only once.
        if (PreviousHandover(dm).Optional("id") != shift.previous.Optional("id"))
            throw Refusal("该收银端刚刚交过班，请重新核对\n操作失败");
        const int id = dm.db.Insert("jjb", HandoverRow(dm, shift, entry));
        // Needs the new row's id, so it follows the insert; it has to succeed before the commit,
        // or the handover would stand without its money being marked as counted.
        shift.totals.MarkCounted(dm, id);
        transaction.Commit();
        return id;
    });
}

// Covers every till, not just this one, with both ends of the period included.
Rows ListHandovers(Tdm& dm, const QDateTime& from, const QDateTime& to) {
    return dm.db.OpenQuery("select * from jjb where jbsj between ? and ? order by id", {from, to});
}

Report HandoverReport(Tdm& dm, const Shift& shift, const HandoverEntry& entry) {
    // “交办时间” is given again after Variables, this time cut to the minute. “餐段” goes by the hour of
    // printing, not by the shift's jbsj.
    return {"交接班打印", Variables(HandoverRow(dm, shift, entry))
                              .With(shift.counts)
                              .With({{"上次交班时间", shift.Start().toString(kMinuteFormat)},
                                     {"交办时间", shift.jbsj.toString(kMinuteFormat)},
                                     {"餐段", dm.TimeBetween.PeriodName(dm.Now().time().hour())}})};
}

// Uses its own template, because a stored row holds neither the bill counts nor the start of the
// shift.
Report PastHandoverReport(const Row& jjb) {
    return {"交接班打印2", Variables(jjb)};
}

}  // namespace mensaro
