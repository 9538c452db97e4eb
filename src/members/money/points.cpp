#include "members/money/points.h"

#include "core/logs.h"
#include "core/sms.h"

namespace mensaro {
namespace {

constexpr int kPointDecimals = 4;

void AddPoints(Tdm& dm, int member_id, double points) {
    dm.db.ExecSql("update hy set jifen = coalesce(jifen, 0) + ? where id = ?", {points, member_id});
}

}  // namespace

BookingOutcome RedeemPoints(Tdm& dm, const Redemption& redemption) {
    if (redemption.hybianhao == 0) throw Refusal("请先选择会员信息");
    return FailingAs("添加失败", [&] {
        Transaction transaction(dm.db);
        const Row member = GetMember(dm, redemption.hybianhao);
        const double left = RoundTo(member.Number("jifen") - redemption.jifen, kPointDecimals);
        if (redemption.jifen > 0 && left < 0) {
            throw Refusal("会员积分不足，可用积分为" + FormatNumber(member.Number("jifen")));
        }
        BookingOutcome outcome{dm.db.Insert("addjf", {{"hybianhao", member.Id()},
                                                      {"hycardno", member["cardno"]},
                                                      {"hymingcheng", member["mingcheng"]},
                                                      {"jifen", redemption.jifen},
                                                      {"bz", redemption.bz},
                                                      {"riqi", redemption.riqi}})};
        AddPoints(dm, member.Id(), -redemption.jifen);
        transaction.Commit();

        outcome.Notify(dm, sms_event::kRedemption, member,
                       {{"消耗积分", redemption.jifen}, {"消耗事由", redemption.bz}, {"可用积分", left}});
        return outcome;
    });
}

void DeleteRedemption(Tdm& dm, int id) {
    FailingAs("删除失败", [&] {
        Transaction transaction(dm.db);
        const Row row = dm.db.Get("addjf", id);
        AddPoints(dm, row.Int("hybianhao"), row.Number("jifen"));
        dm.db.Delete("addjf", id);
        WriteOperationLog(dm, kBusinessOperation,
                          " 删除了 会员" + row.Text("hymingcheng") + "在" + row.Text("riqi") + "的 赠送积分");
        transaction.Commit();
    });
}

}  // namespace mensaro
