#include "members/money/prepaid_goods.h"

namespace mensaro {
namespace {

constexpr int kQuantityDecimals = 4;

double QuantityWhere(Tdm& dm, const QString& condition, const Values& values) {
    return RoundTo(dm.db.Scalar("select sum(shuliang) from chongsp where " + condition, values).Number(),
                   kQuantityDecimals);
}

}  // namespace

Rows PrepaidGoodsHeld(Tdm& dm, int member_id) {
    return dm.db.OpenQuery(
        "select held.tempsl, sp.id, sp.mingcheng, sp.danwei, sp.guige, sp.xinghao "
        "from (select spbianhao, sum(shuliang) as tempsl from chongsp where hybianhao = ? "
        "group by spbianhao having sum(shuliang) > 0.00005) held "
        "left join sp on sp.id = held.spbianhao order by held.spbianhao",
        {member_id});
}

Rows ListPrepayments(Tdm& dm, int member_id) {
    return dm.db.OpenQuery(
        "select c.id, c.shuliang, c.jine, c.riqi, sp.mingcheng, sp.danwei, sp.guige, sp.xinghao "
        "from chongsp c left join sp on sp.id = c.spbianhao "
        "where c.hybianhao = ? and c.shuoming = '会员充次' order by c.id",
        {member_id});
}

Rows ListPrepaidUses(Tdm& dm, int member_id) {
    return dm.db.OpenQuery(
        "select c.id, -c.shuliang as czsl, c.riqi, z.bz, sp.mingcheng, sp.danwei, sp.guige, sp.xinghao "
        "from chongsp c left join sp on sp.id = c.spbianhao left join chongspz z on z.id = c.pid "
        "where c.hybianhao = ? and c.shuoming = '会员消费预存商品' order by c.pid, c.id",
        {member_id});
}

void DeletePrepayment(Tdm& dm, int id) {
    FailingAs("删除失败", [&] {
        Transaction transaction(dm.db);
        const Row row = dm.db.Get("chongsp", id);
        dm.db.Delete("chongsp", id);
        if (QuantityWhere(dm, "spbianhao = ? and hybianhao = ?", {row["spbianhao"], row["hybianhao"]}) < 0) {
            throw Refusal("商品不足，不能进行删除");
        }
        dm.db.ExecSql(
            "update sp set shuliang = shuliang - ? where id = ? and coalesce(splx, '') <> '服务项目'",
            {row.Number("shuliang"), row["spbianhao"]});
        transaction.Commit();
    });
}

void DeletePrepaidUse(Tdm& dm, int id) {
    FailingAs("删除失败", [&] {
        Transaction transaction(dm.db);
        const int header = dm.db.Get("chongsp", id).Int("pid");
        dm.db.Delete("chongsp", id);
        if (const double rest = -QuantityWhere(dm, "pid = ?", {header}); rest != 0) {
            dm.db.ExecSql("update chongspz set zsl = ? where id = ?", {rest, header});
        } else {
            dm.db.Delete("chongspz", header);
        }
        transaction.Commit();
    });
}

}  // namespace mensaro
