/*
 * Builds the queries behind the lists of members' records. Each function supplies its select and
 * its condition on the member, and one helper adds the range of days and the order by id. Top-ups
 * and opening balances share a table and differ only in how shuoming is compared. Members are
 * joined with left joins, so a record stays in an unfiltered list when its member is gone.
 */
#include "members/queries/member_records.h"

namespace mensaro {
namespace {

using By = MemberRecordFilter::By;

// The record's table is `r` in each query.
Rows Records(Tdm& dm, const QString& select, Where where, const DayRange& days) {
    where.During("r.riqi", days);
    return dm.db.OpenQuery(select + where.Sql() + " order by r.id", where.Parameters());
}

// A card number must match the text exactly as given; the wider search trims it and looks for it
// in any of three fields.
Where OfMember(By by, const QString& text) {
    if (by == By::CardNumber) return Where().Add("r.hycardno = ?", {text});
    return Where().Contains({"hy.mingcheng", "r.hycardno", "hy.pinyin"}, text.trimmed());
}

// `kind_condition` must hold exactly one placeholder, which is filled with the mark of an opening
// amount.
Rows Movements(Tdm& dm, const MemberRecordFilter& filter, const QString& kind_condition) {
    return Records(
        dm,
        "select r.*, hy.mingcheng, hy.bkriqi, hycard.kaleixing, yg.mingcheng as ygmc from hychongmoney r "
        "left join hy on hy.id = r.hybianhao left join hycard on hycard.id = r.cardkindno "
        "left join yg on yg.id = r.zyid",
        OfMember(filter.by, filter.text).Add(kind_condition, {movement_kind::kOpeningAmount}), filter.days);
}

}  // namespace

// In SQL a null compared by <> is not true, so without the coalesce movements with no shuoming
// would be lost from the list.
Rows TopUpRecords(Tdm& dm, const MemberRecordFilter& filter) {
    return Movements(dm, filter, "coalesce(r.shuoming, '') <> ?");
}

Rows OpeningBalanceRecords(Tdm& dm, const MemberRecordFilter& filter) {
    return Movements(dm, filter, "r.shuoming = ?");
}

// The card may be on either side of the transfer, hence the text is passed twice. An empty text is
// never compared as a card number but takes the other branch.
Rows BalanceTransferRecords(Tdm& dm, const MemberRecordFilter& filter) {
    const QString text = filter.text.trimmed();
    Where where;
    if (filter.by == By::CardNumber && !text.isEmpty()) {
        where.Add("r.fcardno = ? or r.tcardno = ?", {text, text});
    } else {
        where.Contains({"f.mingcheng", "r.fcardno", "f.pinyin", "t.mingcheng", "r.tcardno", "t.pinyin"},
                       text);
    }
    return Records(dm,
                   "select r.*, f.mingcheng as czfhymc, f.cardkind as czfkind, "
                   "t.mingcheng as czthymc, t.cardkind as cztkind "
                   "from changehymoney r left join hy f on f.id = r.fkhbh left join hy t on t.id = r.tkhbh",
                   where, filter.days);
}

// With no text the condition on the member is left out altogether, and the days alone decide.
Rows RedemptionRecords(Tdm& dm, const MemberRecordFilter& filter) {
    const QString text = filter.text.trimmed();
    return Records(
        dm, "select r.*, hy.mingcheng, hy.dianhua, hy.dizhi from addjf r left join hy on hy.id = r.hybianhao",
        text.isEmpty() ? Where() : OfMember(filter.by, text), filter.days);
}

// The alias `r` is needed even without a join, as Records names the date r.riqi.
Rows ReissueRecords(Tdm& dm, const DayRange& days) {
    return Records(dm, "select r.* from changehycardno r", {}, days);
}

}  // namespace mensaro
