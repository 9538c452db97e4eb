/*
 * Joins open bills under a header row in "union" and splits them off again. Membership is stored
 * three times, in xs, xsc and zy, and SetMergedBill keeps the copies alike; union_id 0 means a
 * single bill. MergeBills and SplitBill check and write inside one transaction, so a Refusal on
 * the way leaves nothing half done. A header is meant to have at least two open members, and
 * RecountMergedBill dissolves it below that.
 */
#include "tableservice/bills/merged_bills.h"

#include "tableservice/map/dining_table.h"

namespace mensaro {
namespace {

// A bill that no longer exists counts as not open.
bool IsOpen(const std::optional<Row>& bill) {
    return bill && bill->Int("djzt") == static_cast<int>(BillState::Open);
}

// Its old payment record belongs to the bill as it was paid.
void RequireNeverPaid(const Row& bill) {
    if (bill.Int("gscc_id") != 0)
        throw Refusal(bill.Text("zy_mingcheng") + " 是反结账的账单，请重新结账，不能合并或拆分");
}

// The table is found by its bill: where the guests have left, another party may sit there by now.
void SetMergedBill(Tdm& dm, int bill_id, int union_id) {
    dm.db.Update("xs", bill_id, {{"union_id", union_id}});
    dm.db.ExecSql("update xsc set union_id = ? where xs_id = ?", {union_id, bill_id});
    dm.db.ExecSql("update zy set hbzdh = ? where zdh = ?", {union_id, bill_id});
}

// `count` is separate because `bills` may hold a header in place of its members. Merging a header
// of 2 bills and 6 guests with a single bill of 4 gives two rows and 10 guests, but a count of 3.
void WriteHeader(Tdm& dm, int union_id, const Rows& bills, qsizetype count) {
    dm.db.Update("union", union_id,
                 {{"xs_count", count},
                  {"rs", qRound(Sum(bills, "rs"))},
                  {"zy_mingcheng", Texts(bills, "zy_mingcheng").join(',')}});
}

Row GetMergeable(Tdm& dm, WholeBill bill) {
    const std::optional<Row> row = dm.db.Find(bill.Table(), bill.Id());
    if (!IsOpen(row))
        throw Refusal(bill.IsMerged() ? "联合结账单据已经结账" : "合并的单子已经有结过账的，不能进行合并");
    // A member can't be merged by itself; the caller has to pass its merged bill instead.
    if (!bill.IsMerged() && row->Int("union_id") != 0)
        throw Refusal(row->Text("zy_mingcheng") + " 已经被合并到其它账单");
    RequireNeverPaid(*row);
    return *row;
}

// A bill whose guests have left can be settled only through a table of its merged bill.
void RequireTableForEveryBill(Tdm& dm, const Rows& members) {
    for (const Row& member : members) {
        // Reads union_id again, since `members` was loaded before the split changed it.
        const int union_id = dm.db.Get("xs", member.Id()).Int("union_id");
        if (FindTableOfBill(dm, member.Id())) continue;
        if (union_id != 0 && dm.db.Exists("select 1 from zy where hbzdh = ?", {union_id})) continue;
        throw Refusal(member.Text("zy_mingcheng") + " 的客人已经离店，拆分后将没有台位可以结账");
    }
}

}  // namespace

Rows MergeCandidates(Tdm& dm) {
    return dm.db.OpenQuery(QString("select xs_id, union_id, zy_mingcheng, rs from %1 bill where djzt = 0 "
                                   "order by coalesce(zy_id, 0), id")
                               .arg(kBills));
}

int MergeBills(Tdm& dm, const QList<WholeBill>& bills) {
    if (bills.size() < 2) throw Refusal("请选中两个或两个以上的账单进行合并");
    if (std::ranges::count_if(bills, &WholeBill::IsMerged) > 1)
        throw Refusal("不能合并两个 已经合并过 的单子");

    Transaction transaction(dm.db);
    Rows rows;
    // Every bill is checked before the first one is changed.
    for (const WholeBill bill : bills) rows << GetMergeable(dm, bill);
    const auto merged = std::ranges::find_if(bills, &WholeBill::IsMerged);
    // An existing header is kept with its id, so its present members need no update.
    const int union_id = merged != bills.end() ? merged->union_id : AddMergedHeader(dm);
    for (const WholeBill bill : bills) {
        if (!bill.IsMerged()) SetMergedBill(dm, bill.xs_id, union_id);
    }
    // Counts the members anew, now that the single bills have joined.
    WriteHeader(dm, union_id, rows, MembersOfMergedBill(dm, union_id).size());
    transaction.Commit();
    return union_id;
}

QList<MergedBill> OpenMergedBills(Tdm& dm) {
    // One read transaction covers headers, members and the check below, so a merge committed in
    // between can't make them disagree.
    Transaction reading(dm.db, Transaction::Reading);
    QList<MergedBill> bills;
    for (const Row& header :
         dm.db.OpenQuery("select id, zy_mingcheng from \"union\" where djzt = 0 order by id")) {
        bills << MergedBill{header.Id(), header.Text("zy_mingcheng"), MembersOfMergedBill(dm, header.Id())};
    }
    // Finds open bills that point to a missing or settled header and would appear in none of the
    // merged bills above.
    if (dm.db.Exists("select 1 from xs where djzt = 0 and union_id <> 0 and not exists "
                     "(select 1 from \"union\" header where header.id = xs.union_id and header.djzt = 0)")) {
        throw Refusal("拆分数据不正确，不能进行拆分");
    }
    return bills;
}

void SplitBill(Tdm& dm, int union_id, const QList<int>& bill_ids) {
    Transaction transaction(dm.db);
    const std::optional<Row> header = dm.db.Find("union", union_id);
    if (!IsOpen(header)) throw Refusal("拆分的主账单已经结账。");
    RequireNeverPaid(*header);
    // Read before the loop, so that it still names the bills being split off when their tables are
    // checked.
    const Rows members = MembersOfMergedBill(dm, union_id);
    for (const int id : bill_ids) {
        if (!Ints(members, "id").contains(id)) throw Refusal("拆分的账单已经结账。");
        SetMergedBill(dm, id, 0);
    }
    RecountMergedBill(dm, union_id);
    // Has to follow the recount, which may release one more bill. Of members 1, 2 and 3, splitting
    // off 1 and 2 releases 3 as well, and then each of the three needs a table of its own.
    RequireTableForEveryBill(dm, members);
    transaction.Commit();
}

// Leaves the number of bills to be written later, as WriteHeader does in MergeBills.
int AddMergedHeader(Tdm& dm, const Row& more) {
    const QDateTime now = dm.Now();
    return dm.db.Insert("union", more.With({{"kssj", now},
                                            {"canduan", dm.TimeBetween.PeriodName(now.time().hour())},
                                            {"jssj", UnsetTime()},
                                            {"djzt", BillState::Open}}));
}

Rows MembersOfMergedBill(Tdm& dm, int union_id) {
    return dm.db.OpenQuery("select * from xs where union_id = ? and djzt = 0 order by id", {union_id});
}

void RecountMergedBill(Tdm& dm, int union_id) {
    const Rows members = MembersOfMergedBill(dm, union_id);
    if (members.size() > 1) return WriteHeader(dm, union_id, members, members.size());
    // Runs once for a last member and not at all when none is left; the header goes in both cases.
    for (const Row& member : members) SetMergedBill(dm, member.Id(), 0);
    dm.db.Delete("union", union_id);
}

}  // namespace mensaro
