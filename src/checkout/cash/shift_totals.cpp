/*
 * Sums the rows that no handover has counted yet and later stamps those same rows with the id of
 * the handover that takes them. One list of sources drives both passes, so summing and marking use
 * the same conditions. ComputeShiftTotals keeps the rows of each source by position; MarkCounted
 * reads them back by that position, queries every source again and compares before it writes.
 */
#include "checkout/cash/shift_totals.h"

namespace mensaro {
namespace {

// Keeps the parameter list of one update bounded: 1201 rows go out as 500, 500 and 201.
constexpr int kIdsPerStatement = 500;

struct Figure {
    QString column;  // of jjb
    QString expression;
    // 0 leaves a figure such as a card payment in the report but out of the cash.
    int into_drawer = 0;  // its sign in the cash total
};

// OwnTill also takes rows with a blank or the handheld till name. AnyTill rows go to whichever
// till hands over first.
enum Tills { AnyTill, OwnTill };

// A set of rows that a handover sums and marks.
struct Source {
    QString table;
    QList<Figure> figures;
    QString condition = "1 = 1";
    Tills tills = AnyTill;
    QString mark = "isUpload";
    // Must turn false once `mark` holds a positive id, or the next handover would count the row
    // again.
    QString uncounted = "coalesce(isUpload, 0) = 0";
};

// The money of a reversed bill is counted when the bill has been paid again. "+ 0" makes both subqueries
// find the bill by its record, not by its state.
const QString kNotReversed = "not exists (select 1 from xs where xs.gscc_id = -gscc.id and xs.djzt + 0 = 0)";
// A settled bill's cash includes its deposit; that of a bill on account does not.
const QString kDepositUsed =
    "(select sum(yufjine_counted) from xs where xs.gscc_id = gscc.id and xs.djzt + 0 = 1)";
// A bill with 100 in xianjin and 30 in zljine counts as 70; null counts as 0.
const QString kCashKept = "coalesce(xianjin, 0) - coalesce(zljine, 0)";
const QString kPaidAtOnce = "coalesce(ysjine, 0) - coalesce(qkjine, 0)";

// The order is the link between ShiftTotals::counted and its sources, so it must be the same when
// summing and when marking. A source without figures is marked but adds nothing. For 支出 both signs
// matter: a jine of -50 is reported as 50 in qtzc and lowers the cash by 50.
const QList<Source>& Sources() {
    using namespace movement_kind;
    static const QList<Source> sources = {
        {"hychongmoney",
         {{"hybksr", "sfmoney", +1}},
         QString("shuoming = '%1'").arg(kOpeningAmount),
         OwnTill},
        {"hychongmoney",
         {{"hyczsr", "sfmoney", +1}},
         QString("coalesce(shuoming, '') not in ('%1', '%2', '%3')")
             .arg(kOpeningAmount, kRebate, kCouponChange),
         OwnTill},
        {"gsqtsz", {{"qtzc", "-jine", -1}}, "lx = '支出'"},
        {"gsqtsz", {{"qtsr", "jine", +1}}, "lx = '收入'"},
        {"khydtw", {{"twydsr", "ydjine", +1}}, "ydzt_id = 0"},
        {"jhth", {{"jhth", "sfjine", +1}}},
        {"jh", {{"jh", "sfjine", -1}}},
        {"gscc",
         {{"xsxianjin", kCashKept, +1},
          {"xsyinhangka", "yinhangka"},
          {"hycard", "chuzhika"},
          {"xsdaijinquan", "daijinquan"},
          {"xsdaijinquanmz", "daijinquanmz"},
          {"GuaZhang", "GuaZhang_JinE"},
          {"MianDan", "MianDan_JinE"},
          {"YouHui", "yh_zzyh"},
          {"deposits_used", kDepositUsed, -1}},
         kNotReversed,
         OwnTill},
        {"gscc",
         {{"gzxianjin", kCashKept, +1},
          {"gzyinhangka", "yinhangka"},
          {"gzhycard", "chuzhika"},
          {"gzdaijinquan", "daijinquan"},
          {"gzdaijinquanmz", "daijinquanmz"},
          {"gzMianDan", "MianDan_JinE"},
          {"gzYouHui", "yh_zzyh"},
          {"deposits_used", kDepositUsed, -1}},
         "isUpload > 0 and " + kNotReversed,
         OwnTill,
         "IsGZUpload",
         "IsGZUpload < 0"},
        // Put on account and settled within one shift: a plain sale, which only needs its second mark.
        {"gscc",
         {},
         "coalesce(isUpload, 0) = 0 and " + kNotReversed,
         OwnTill,
         "IsGZUpload",
         "IsGZUpload < 0"},
        {"jhhkz", {{"jhhkz", "jine", -1}}},
        {"jhhk"},
        {"thhkz", {{"thhkz", "jine", +1}}},
        {"thhk"},
        {"ycljh", {{"ycljh", kPaidAtOnce, -1}}},
        {"yclth", {{"yclth", kPaidAtOnce, +1}}},
        {"ycljhhkz", {{"ycljhhkz", "jine", -1}}},
        {"ycljhhk"},
        {"yclthhkz", {{"yclthhkz", "jine", +1}}},
        {"yclthhk"},
    };
    return sources;
}

// Reads just the id and the figures, and these are what ContainsAll later compares.
Rows UncountedRows(Tdm& dm, const Source& source) {
    QStringList columns = {"id"};
    for (const Figure& figure : source.figures) columns << figure.expression + " as " + figure.column;
    Where where;
    where.Add(source.uncounted).Add(source.condition);
    if (source.tills == OwnTill)
        where.Add("coalesce(portName, '') in ('', ?, ?)", {dm.Settings1.portName, kHandheldTill});
    return dm.db.OpenQuery("select " + columns.join(", ") + " from " + source.table + where.Sql(),
                           where.Parameters());
}

double SumOfColumns(const Row& sums, const QStringList& columns) {
    double total = 0;
    for (const QString& column : columns) total += sums.Number(column);
    return RoundTo(total);
}

// Rows booked since the count are extra in `current` and do no harm; they stay for the next shift.
// A vanished id yields an empty Row, which equals no counted one.
bool ContainsAll(const Rows& current, const Rows& counted) {
    QHash<int, Row> by_id;
    for (const Row& row : current) by_id[row.Id()] = row;
    return std::ranges::all_of(counted, [&](const Row& row) { return by_id.value(row.Id()) == row; });
}

}  // namespace

ShiftTotals ComputeShiftTotals(Tdm& dm) {
    ShiftTotals totals;
    Row sums;
    double cash = 0;
    for (const Source& source : Sources()) {
        // An empty result is kept too, so that the positions still match Sources().
        totals.counted << UncountedRows(dm, source);
        for (const Figure& figure : source.figures) {
            const double sum = RoundTo(Sum(totals.counted.last(), figure.column));
            // Adds instead of setting, because both paying gscc sources feed deposits_used.
            sums.Set(figure.column, sums.Optional(figure.column).Number() + sum);
            cash += figure.into_drawer * sum;
        }
    }
    totals.deposits_used = RoundTo(sums.Number("deposits_used"));
    // With a deposit of 100 from an earlier shift and a bill of 250 in cash that includes it,
    // xsxianjin is 250, but zje grows by 150 and twydsr falls by 100. YuFJ is only shown and never
    // enters zje. The face values of vouchers, the columns ending in mz, are left out of xs and
    // gzsum.
    totals.sums =
        sums.Without({"deposits_used"})
            .With({{"twydsr", RoundTo(sums.Number("twydsr") - totals.deposits_used)},
                   {"YuFJ",
                    RoundTo(dm.db.Scalar("select sum(yufjine) from xs where djzt = ?", {BillState::Open})
                                .Number())},
                   {"xs", SumOfColumns(sums, {"xsxianjin", "xsyinhangka", "hycard", "xsdaijinquan",
                                              "GuaZhang", "MianDan", "YouHui"})},
                   {"gzsum", SumOfColumns(sums, {"gzxianjin", "gzyinhangka", "gzhycard", "gzdaijinquan",
                                                 "gzMianDan", "gzYouHui"})},
                   {"zje", RoundTo(cash)}});
    return totals;
}

// All sources are checked before the first is marked. Marking sets isUpload on gscc rows, and the
// source for bills put on account and settled in one shift looks for rows without it, so a check
// after that would miss them and refuse.
void ShiftTotals::MarkCounted(Tdm& dm, int jjb_id) const {
    const QList<Source>& sources = Sources();
    for (int i = 0; i < sources.size(); ++i) {
        if (!ContainsAll(UncountedRows(dm, sources[i]), counted.at(i)))
            throw Refusal("交班数据已经改变，请重新核对\n操作失败");
    }
    for (int i = 0; i < sources.size(); ++i) {
        const QList<int> ids = Ints(counted.at(i), "id");
        for (int first = 0; first < ids.size(); first += kIdsPerStatement) {
            // Goes by the counted ids, not by the condition, which would also catch rows booked
            // since.
            const Where where = Where().In("id", ids.mid(first, kIdsPerStatement));
            dm.db.ExecSql("update " + sources[i].table + " set " + sources[i].mark + " = ?" + where.Sql(),
                          Values{jjb_id} + where.Parameters());
        }
    }
}

}  // namespace mensaro
