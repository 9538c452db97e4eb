#include "members/money/stored_value.h"

#include "core/logs.h"
#include "core/lookups.h"
#include "core/sms.h"

namespace mensaro {
namespace {

constexpr char kCash[] = "现金付款";

double BalanceAfter(const Row& member, double change) {
    return RoundTo(member.Number("ye") + change);
}

void AddTo(Tdm& dm, const QString& balance, int member_id, double amount) {
    dm.db.ExecSql(QString("update hy set %1 = coalesce(%1, 0) + ? where id = ?").arg(balance),
                  {amount, member_id});
}

int Record(Tdm& dm, const MemberMovement& movement, const Row& member, const Row& amounts) {
    return dm.db.Insert("hychongmoney", amounts.With({{"hybianhao", member.Id()},
                                                      {"hycardno", member["cardno"]},
                                                      {"cardkindno", member.Int("cardkindno")},
                                                      {"riqi", movement.riqi},
                                                      {"bz", movement.bz},
                                                      {"zyid", movement.zyid},
                                                      {"portName", dm.Settings1.portName}}));
}

void RequireEmployee(int id) {
    if (id == 0) throw Refusal("请填写员工名称");
}

void PrintReceipt(Tdm& dm, const TopUp& top_up, const Row& member) {
    if (!dm.ini.ReadBool("option", "czprint")) return;
    dm.Print(TopUpReceipt(dm, top_up, member), dm.Settings1.qiantaiPrint,
             dm.ini.ReadInt("option", "czprintCount", 1));
}

double AccumulatedCoupons(Tdm& dm, int member_id) {
    const Value sum =
        dm.db.Scalar("select sum(czmoney) from hychongmoney where hybianhao = ? and shuoming in (?, ?)",
                     {member_id, movement_kind::kRebate, movement_kind::kCouponChange});
    return RoundTo(sum.Number());
}

}  // namespace

double TopUpCommission(const Tdm& dm, double paid) {
    return RoundTo(RoundTo(paid) * dm.Commission.HyChongZhiYgTc / 100);
}

Report TopUpReceipt(Tdm& dm, const TopUp& top_up, const Row& member_before) {
    const double paid = RoundTo(top_up.sfmoney.value_or(0));
    const double credited = RoundTo(top_up.czmoney.value_or(0));
    return {"会员充值",
            {{"会员卡号", member_before["cardno"]},
             {"会员姓名", member_before["mingcheng"]},
             {"会员地址", member_before["dizhi"]},
             {"会员电话", member_before["dianhua"]},
             {"办卡日期", ""},
             {"描述", member_before["area"]},
             {"充值日期", FormatDate(top_up.movement.riqi.date())},
             {"实际交付", paid},
             {"充值金额", credited},
             {"优惠说明", top_up.shuoming},
             {"备注说明", top_up.movement.bz},
             {"付款方式", kCash},
             {"会籍顾问", FindEmployee(dm, top_up.movement.zyid).mingcheng},
             {"职员提成", FormatMoney(TopUpCommission(dm, paid))},
             {"充值后可用余额", BalanceAfter(member_before, credited)}},
            {}};
}

BookingOutcome TopUpMember(Tdm& dm, const TopUp& top_up) {
    if (!top_up.sfmoney || !top_up.czmoney) throw Refusal("请填写充值金额");
    RequireEmployee(top_up.movement.zyid);
    const double paid = RoundTo(*top_up.sfmoney);
    const double credited = RoundTo(*top_up.czmoney);
    // A top-up never takes money off, nor credits more than can be typed.
    if (!NumberShape::Money().Fits(paid) || !NumberShape::Money().Fits(credited))
        throw Refusal("请填写充值金额");
    return FailingAs("充值失败", [&] {
        Transaction transaction(dm.db);
        const Row member = GetMember(dm, top_up.movement.hybianhao);
        RequireUsableCard(member);
        BookingOutcome outcome{Record(dm, top_up.movement, member,
                                      {{"sfmoney", paid},
                                       {"czmoney", credited},
                                       {"shuoming", top_up.shuoming},
                                       {"fkfangshi", kCash},
                                       {"zytc", TopUpCommission(dm, paid)}})};
        AddTo(dm, "ye", member.Id(), credited);
        transaction.Commit();

        outcome.Log(dm, kBusinessOperation,
                    "会员 " + member.Text("mingcheng") + " 充了 " + FormatNumber(credited) + "元钱");
        outcome.Try("充值单打印失败", [&] { PrintReceipt(dm, top_up, member); });
        outcome.Notify(dm, sms_event::kTopUp, member,
                       {{"实际交付", paid},
                        {"充值金额", credited},
                        {"充值前余额", BalanceAfter(member, 0)},
                        {"充值后余额", BalanceAfter(member, credited)}});
        return outcome;
    });
}

void DeleteTopUp(Tdm& dm, int id) {
    FailingAs("删除失败", [&] {
        Transaction transaction(dm.db);
        const Row row = dm.db.Get("hychongmoney", id);
        const QString kind = row.Text("shuoming");
        if (kind == movement_kind::kRebate || kind == movement_kind::kCouponChange) {
            throw Refusal("“" + kind + "”是电子券的记录，不能在这里删除");
        }
        AddTo(dm, "ye", row.Int("hybianhao"), -row.Number("czmoney"));
        dm.db.Delete("hychongmoney", id);
        const QString name =
            dm.db.Scalar("select mingcheng from hy where id = ?", {row.Int("hybianhao")}).Text();
        WriteOperationLog(dm, kBusinessOperation,
                          " 删除了 会员" + name + "在" + row.Text("riqi") + "的 充值操作");
        transaction.Commit();
    });
}

void RequireBalance(const Row& member, double amount) {
    if (BalanceAfter(member, -RoundTo(amount)) < 0) throw Refusal("会员卡内金额不足，不能进行相应的转入");
}

BookingOutcome TransferBalance(Tdm& dm, const BalanceTransfer& transfer) {
    RequireEmployee(transfer.zyid);
    const double amount = RoundTo(transfer.jine);
    if (amount < 0) throw Refusal("转账金额不能小于0");
    return FailingAs("转账失败", [&] {
        Transaction transaction(dm.db);
        const Row from = GetMember(dm, transfer.fkhbh);
        RequireBalance(from, amount);
        if (transfer.tkhbh == transfer.fkhbh) throw Refusal("不能进行同卡转账");
        if (transfer.tkhbh == 0) throw Refusal("请输入正确的会员卡编号");
        const Row to = GetMember(dm, transfer.tkhbh);
        RequireUsableCard(from);
        RequireUsableCard(to);
        BookingOutcome outcome{
            dm.db.Insert("changehymoney", {{"fkhbh", from.Id()},
                                           {"fcardno", from["cardno"]},
                                           {"fjine", BalanceAfter(from, 0)},
                                           {"tkhbh", to.Id()},
                                           {"tcardno", to["cardno"]},
                                           {"tjine", BalanceAfter(to, 0)},
                                           {"jine", amount},
                                           {"bz", transfer.bz},
                                           {"riqi", transfer.riqi},
                                           {"zyid", transfer.zyid},
                                           {"zymc", FindEmployee(dm, transfer.zyid).mingcheng}})};
        AddTo(dm, "ye", to.Id(), amount);
        AddTo(dm, "ye", from.Id(), -amount);
        transaction.Commit();

        outcome.Log(dm, kBusinessOperation,
                    from.Text("mingcheng") + "从" + from.Text("cardno") + "转入 " + to.Text("cardno") +
                        FormatNumber(amount) + " 元钱");
        outcome.Notify(dm, sms_event::kTransfer, from,
                       {{"转出会员姓名", from["mingcheng"]},
                        {"转出会员卡号", from["cardno"]},
                        {"转出会员余额", BalanceAfter(from, -amount)},
                        {"转出金额", amount},
                        {"转入会员姓名", to["mingcheng"]},
                        {"转入会员卡号", to["cardno"]},
                        {"转入会员余额", BalanceAfter(to, amount)}});
        return outcome;
    });
}

double CouponsAfter(const Row& member, double change) {
    return RoundTo(member.Number("DianZiQuan") + RoundTo(change));
}

void RequireCouponsCover(const Row& member, double change) {
    if (CouponsAfter(member, change) < 0) throw Refusal("修改后的代金券余额不能小于0，请重新输入。");
}

BookingOutcome ChangeCoupons(Tdm& dm, const MemberMovement& movement, double change) {
    change = RoundTo(change);
    return FailingAs("修改失败", [&] {
        Transaction transaction(dm.db);
        const Row member = GetMember(dm, movement.hybianhao);
        RequireCouponsCover(member, change);
        BookingOutcome outcome{Record(dm, movement, member,
                                      {{"sfmoney", change},
                                       {"czmoney", change},
                                       {"shuoming", movement_kind::kCouponChange},
                                       {"fkfangshi", "修改代金券余额"},
                                       {"zytc", 0}})};
        AddTo(dm, "DianZiQuan", member.Id(), change);
        const double accumulated = AccumulatedCoupons(dm, member.Id());
        transaction.Commit();

        outcome.Notify(
            dm, sms_event::kCouponChange, member,
            {{"本次返券", change}, {"当前可用券", CouponsAfter(member, change)}, {"累计返券", accumulated}});
        return outcome;
    });
}

}  // namespace mensaro
