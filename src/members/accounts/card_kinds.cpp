/*
 * Validates, stores, lists and deletes the card kinds in hycard. A save passes the entry through
 * CheckedRow before Store opens its transaction, so a refused entry changes no table. Members in
 * hy carry a copy of the kind's name beside its number, and Store renews that copy in the same
 * transaction as the kind itself.
 */
#include "members/accounts/card_kinds.h"

#include "core/logs.h"

namespace mensaro {
namespace {

constexpr char kClassThatMayNotDelete[] = "1";  // found in older databases only

Row CheckedRow(const CardKindEntry& kind) {
    if (kind.kaleixing.isEmpty()) throw Refusal("会员卡类型为必填项");
    // The amount is typed text and must come out as a whole number of zero or more: "99.5" and
    // "-1" are both refused.
    const std::optional<double> per_point = ParseNumber(kind.jifen);
    if (!per_point || *per_point < 0 || *per_point != std::floor(*per_point))
        throw Refusal("请填写正确的消费金额");
    if (kind.spdz <= 0 || kind.spdz > 1) throw Refusal("请填写正确的商品折扣,（0-1之间的数字）");
    return {{"kaleixing", kind.kaleixing},
            {"jifen", *per_point},
            {"shuoming", "消费" + kind.jifen + "元积一分"},
            {"jifencz", kind.jifencz},
            {"bz", PointRemainderRules().value(kind.jifencz)},
            {"spdz", kind.spdz},
            {"xiaxian", kind.xiaxian},
            {"sfhymoney", kind.sfhymoney}};
}

int Store(Tdm& dm, int id, const Row& row) {
    Transaction transaction(dm.db);
    // Two kinds may not begin at the same points. `id <> ?` leaves out the row being changed, so
    // it can keep its own threshold.
    if (dm.db.Exists("select 1 from hycard where xiaxian = ? and id <> ?", {row["xiaxian"], id})) {
        throw Refusal("不能添加相同的最低积分下限");
    }
    WriteOperationLog(dm, kBasicOperation,
                      (id == 0 ? "新增了会员卡：" : "修改会员卡：") + row.Text("kaleixing"));
    id = dm.db.Save("hycard", id, row);
    // Needs the id that Save returned, since a new kind came in as 0.
    dm.db.ExecSql("update hy set cardkind = ? where cardkindno = ?", {row["kaleixing"], id});
    transaction.Commit();
    return id;
}

}  // namespace

QStringList PointRemainderRules() {
    return {"不满一分的消费金额积一份", "不满一分的消费金额不积分", "按消费金额的比例积分"};
}

Rows ListCardKinds(Tdm& dm) {
    return dm.db.OpenQuery("select hycard.*, kaleixing as mingcheng from hycard order by id");
}

int SaveCardKind(Tdm& dm, int id, const CardKindEntry& kind) {
    return FailingAs(id == 0 ? "添加失败" : "修改信息失败", [&] { return Store(dm, id, CheckedRow(kind)); });
}

void DeleteCardKind(Tdm& dm, int id) {
    if (dm.LoginUser.qx == kClassThatMayNotDelete) throw Refusal("您没有对数据进行删除的权限");
    Transaction transaction(dm.db);
    // Deleting a kind in use would leave members whose cardkindno points to no row.
    if (dm.db.Exists("select 1 from hy where cardkindno = ?", {id})) {
        throw Refusal("会员中存在该类型的会员卡，不能删除");
    }
    WriteOperationLog(dm, kBasicOperation, "删除会员卡：" + dm.db.Get("hycard", id).Text("kaleixing"));
    dm.db.Delete("hycard", id);
    transaction.Commit();
}

}  // namespace mensaro
