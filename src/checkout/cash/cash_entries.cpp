/*
 * Stores, lists and prints income and expense kept in gsqtsz. Amounts are typed as positive
 * numbers and expenses are stored negated; Signed converts in both directions, for AddCashEntry
 * and for CashVoucher. Reading whole entries goes through Entries, so each row carries the
 * employee's name.
 */
#include "checkout/cash/cash_entries.h"

#include "core/money_words.h"

namespace mensaro {
namespace {

// The left join keeps entries whose employee no longer exists. Both tables have an id, so
// conditions on it must name gsqtsz.
Rows Entries(Tdm& dm, const Where& where) {
    return dm.db.OpenQuery(
        "select gsqtsz.*, yg.mingcheng as ywymc from gsqtsz left join yg on yg.id = gsqtsz.yg_id" +
            where.Sql() + " order by gsqtsz.id",
        where.Parameters());
}

// Between the amount as people say it and as it is stored, either way.
double Signed(const QString& lx, double amount) {
    // An expense of 50 is stored as -50 and comes back as 50. Every kind other than kOtherIncome
    // counts as an expense. Subtracting from 0 keeps a zero expense at 0, where a plain minus
    // would give -0.
    return lx == kOtherIncome ? amount : 0 - amount;
}

}  // namespace

Row AddCashEntry(Tdm& dm, const CashEntry& entry) {
    if (entry.yg_id == 0) throw Refusal("经办人必须添加");
    if (entry.srxm.isEmpty()) throw Refusal("请添加公司收支项目");
    if (entry.jine.isEmpty()) throw Refusal("请添加公司收支金额");
    // A text that is no number is 0; a negative one would turn an expense into income.
    const double amount = NumberShape::Money().Check(RoundTo(ToNumber(entry.jine)));
    return FailingAs("添加失败", [&] {
        Transaction transaction(dm.db);
        const int id = dm.db.Insert("gsqtsz", {{"lx", entry.lx},
                                               {"gsmc", entry.gsmc},
                                               {"srxm", entry.srxm},
                                               {"jine", Signed(entry.lx, amount)},
                                               {"bz", entry.bz},
                                               {"yg_id", entry.yg_id},
                                               {"rq", entry.rq}});
        // Read back inside the transaction, because the inserted values lack the employee's name
        // that the list shows.
        const Row stored = Entries(dm, Where().Add("gsqtsz.id = ?", {id})).first();
        transaction.Commit();
        return stored;
    });
}

void DeleteCashEntry(Tdm& dm, int id) {
    FailingAs("删除失败", [&] {
        Transaction transaction(dm.db);  // so that it falls before or after a handover, never into one
        dm.db.Delete("gsqtsz", id);
        transaction.Commit();
    });
}

Rows ListCashEntries(Tdm& dm, const DayRange& days, const QString& lx) {
    Where where;
    where.During("rq", days);
    if (!lx.isEmpty()) where.Add("lx = ?", {lx});
    return Entries(dm, where);
}

QStringList CashEntryItems(Tdm& dm, const QString& lx) {
    return Texts(dm.db.OpenQuery("select srxm from gsqtsz where lx = ? order by id", {lx}), "srxm");
}

Report CashVoucher(const Row& entry) {
    const QString lx = entry.Text("lx");
    // Undoes the stored sign, so the words and the figures both show an expense as a positive
    // amount.
    const double amount = Signed(lx, entry.Number("jine"));
    return {lx == kOtherIncome ? "公司其他收入" : "公司其他支出",
            {{"ywymc", entry.Text("ywymc")}, {"dxjine", MoneyToChineseUpper(amount)}, {"xxjine", amount}},
            {{kMainDataset, {entry}}}};
}

// Prints the rows it is given without querying again; `days` only fills the heading, so it should
// be the range they were listed for.
Report CashEntryListReport(Tdm& dm, const DayRange& days, const Rows& entries) {
    return {"公司其他收入列表",
            {{"开始日期", "从： " + FormatDate(days.from)},
             {"结束日期", "到： " + FormatDate(days.to)},
             {"公司名称", dm.LoginUser.companyName},
             {"业务员名称", dm.LoginUser.yg_mingcheng}},
            {{"frxDBDataset2", entries}}};
}

}  // namespace mensaro
