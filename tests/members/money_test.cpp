/*
 * Checks the rules for members' money, points, coupons and prepaid goods by calling the booking
 * functions directly, with every test run on both engines. A typical test is refused first, then
 * forces a database failure to show that nothing is half booked, and finally books and compares
 * record, balance and text message. Two tests add a second till, since balances must be taken from
 * the database at the moment of booking. The dialog test does the same through windows that still
 * show older figures.
 */
#include <thread>

#include "members/member_fixture.h"
#include "members/money/points.h"
#include "members/money/prepaid_goods.h"
#include "members/money/stored_value.h"
#include "members/money/top_up_rules.h"
#include "members/money/ui/top_up_dialog.h"
#include "members/money/ui/transfer_dialog.h"
#include "members/queries/member_consumption.h"
#include "members/queries/member_records.h"

namespace mensaro {
namespace {

class MemberMoney : public WithMembers<ShopTest> {
protected:
    double Balance(int id) { return Member(id).Number("ye"); }
    // A negative amount or one above the balance can be passed as well; refusing it is up to
    // TransferBalance.
    BalanceTransfer ToLi(double amount) { return {zhang, li, amount, adviser, dm.Today()}; }

    const MemberMovement movement{zhang, adviser, now};
};
ON_BOTH_ENGINES(MemberMoney);

TEST_P(MemberMoney, BandsStayApartAndGiveTheirBonus) {
    const int band = SaveBonusBand(dm, 0, {"A", 100, 200, 20});
    // A band has to have some width, so equal limits are refused too.
    EXPECT_REFUSED(SaveBonusBand(dm, 0, {"B", 300, 300, 0}), "上线应该大于下线");
    // Both ends belong to a band: 200 already lies in 100 to 200, as does the 100 in the next
    // case. The last case has both limits outside and is refused for enclosing the band.
    EXPECT_REFUSED(SaveBonusBand(dm, 0, {"B", 200, 300, 0}), "下限在100到200的区间内");
    EXPECT_REFUSED(SaveBonusBand(dm, 0, {"B", 50, 100, 0}), "上限在100到200的区间内");
    EXPECT_REFUSED(SaveBonusBand(dm, 0, {"B", 50, 300, 0}), "区间包含了100到200的区间");
    // A band being changed is not compared with itself, otherwise 100 to 199 would collide with
    // its own earlier range.
    SaveBonusBand(dm, band, {"A", 100, 199, 20});

    db.Insert("xtsz", {{"szname", "充值方式"}, {"szvalue", "0"}});
    const TopUpTerms terms(dm, gold);
    EXPECT_EQ(terms.OfferFor(199).czmoney, 219);
    EXPECT_EQ(terms.OfferFor(150).shuoming, "充值在100到199之间赠送20");
    // 199.5 lies above the upper limit of 199 and gets no bonus, while 199 still does.
    EXPECT_EQ(terms.OfferFor(199.5).czmoney, 199.5);
}

TEST_P(MemberMoney, ARatioIsAboveZeroAndOneByDefault) {
    SaveTopUpMode(dm, TopUpMode::Ratio);
    EXPECT_EQ(TopUpTerms(dm, gold).OfferFor(100).shuoming, "按充值比率1充值");
    EXPECT_REFUSED(SaveTopUpRatio(dm, 0, {"", gold, -1}), "大于0");
    // Leaving the ratio out is accepted for a new entry but refused for an existing one.
    const int ratio = SaveTopUpRatio(dm, 0, {"", gold, std::nullopt});
    EXPECT_REFUSED(SaveTopUpRatio(dm, ratio, {"", gold, std::nullopt}), "大于0");
    SaveTopUpRatio(dm, ratio, {"", gold, 1.15});
    // 33.33 * 1.15 = 38.3295, rounded to 38.33.
    EXPECT_EQ(TopUpTerms(dm, gold).OfferFor(33.33).czmoney, 38.33);
    // Gold is the only card kind and now has its ratio, so no kind is left to offer.
    EXPECT_REFUSED(CardKindsWithoutRatio(dm), "所有的会员卡号都分配好了初值比率");
}

TEST_P(MemberMoney, ATopUpIsRoundedOnceAndTellsTheBalanceOfThatMoment) {
    EXPECT_REFUSED(TopUpMember(dm, {movement, std::nullopt, 20}), "请填写充值金额");
    EXPECT_REFUSED(TopUpMember(dm, {movement, 20, std::nullopt}), "请填写充值金额");
    EXPECT_REFUSED(TopUpMember(dm, {movement, -1, -1}), "请填写充值金额");
    EXPECT_REFUSED(TopUpMember(dm, {movement, 1e200, 1e200}), "请填写充值金额");
    EXPECT_REFUSED(TopUpMember(dm, {{zhang, 0, now}, 20, 20}), "请填写员工名称");
    till.FailAt("update hy");
    EXPECT_REFUSED(TopUpMember(dm, {movement, 20, 20}), "充值失败");
    // The one record comes from setting up the members; the failed top-up must not leave its own
    // behind.
    EXPECT_EQ(Count("hychongmoney"), 1);

    dm.Commission.HyChongZhiYgTc = 5;
    SwitchSmsOn("cz", "[充值前余额]+[充值金额]=[充值后余额]");
    // The balance is changed in the database so that the text message shows where it takes its
    // figures from.
    db.Update("hy", zhang, {{"ye", 40}});
    // 120.254 becomes 120.25 once, and the record, the balance of 40 + 120.25 = 160.25 and the
    // message all use that figure.
    const int id = TopUpMember(dm, {movement, 100, 120.254}).id;
    EXPECT_THAT(Last("hychongmoney"), HasFields(Row{{"sfmoney", 100}, {"czmoney", 120.25}, {"zytc", 5}}));
    EXPECT_EQ(Balance(zhang), 160.25);
    EXPECT_EQ(LastSms(), "40+120.25=160.25");

    DeleteTopUp(dm, id);
    // Another till deletes the same top-up again. It has to be refused, or the 120.25 would be
    // taken off twice.
    EXPECT_THROW(DeleteTopUp(AddTill().dm, id), Refusal);
    EXPECT_EQ(Balance(zhang), 40);
    EXPECT_EQ(LastLog(), " 删除了 会员张三在2026-03-18 12:30:00的 充值操作");
}

TEST_P(MemberMoney, ATransferMovesOnlyWhatIsThere) {
    EXPECT_REFUSED(TransferBalance(dm, ToLi(100.01)), "会员卡内金额不足");
    EXPECT_REFUSED(TransferBalance(dm, ToLi(-1)), "不能小于0");
    EXPECT_REFUSED(TransferBalance(dm, {zhang, zhang, 1, adviser, dm.Today()}), "不能进行同卡转账");
    // The failure must undo the transfer as a whole: li stays at 0, and fjine of 100 in the next
    // transfer shows that zhang lost nothing either.
    till.FailAt("update hy", 1);
    EXPECT_REFUSED(TransferBalance(dm, ToLi(10)), "转账失败");
    EXPECT_EQ(Balance(li), 0);

    SwitchSmsOn("zz", "[转出会员余额] [转入会员姓名] [转入会员余额]");
    // 30.504 is rounded to 30.5 before it is moved, which leaves 100 - 30.5 = 69.5.
    TransferBalance(dm, ToLi(30.504));
    EXPECT_THAT(Last("changehymoney"),
                HasFields(Row{{"fjine", 100}, {"tjine", 0}, {"jine", 30.5}, {"zymc", "小周"}}));
    EXPECT_EQ(Balance(zhang), 69.5);
    EXPECT_EQ(LastSms(), "69.5 李四 30.5");
}

TEST_P(MemberMoney, TwoTillsCannotSpendOneBalanceTwice) {
    // Made before the threads start, so that they share only a finished value and not the
    // fixture's own till.
    const BalanceTransfer transfer = ToLi(10);
    const auto spend = [&] {
        Tdm other(dm.Path(), dm.devices);
        other.db.Open(db.Address());
        // Twenty attempts at 10 each compete for a balance of 100, so ten must succeed and ten be
        // refused. Thrown catches the refusals, which would otherwise end the thread and the
        // program.
        for (int i = 0; i < 10; ++i) Thrown([&] { TransferBalance(other, transfer); });
    };
    {
        // Both threads are joined at the end of this block, so the counts below see finished work.
        const std::jthread first(spend);
        const std::jthread second(spend);
    }
    EXPECT_EQ(Count("changehymoney"), 10);
    EXPECT_EQ(Balance(zhang), 0);
    EXPECT_EQ(Balance(li), 100);
}

class MoneyDialogs : public WithMembers<ShopWindowTest> {
protected:
    // Another till spends from a member's balances while a dialog shows the earlier ones.
    void SpendElsewhere(const QString& column, double amount, int member) {
        // A column name cannot be bound as a parameter and is put into the text; the amount and id
        // are bound. A negative amount adds to the balance.
        AddTill().dm.db.ExecSql(QString("update hy set %1 = %1 - ? where id = ?").arg(column),
                                {amount, member});
    }
};
ON_BOTH_ENGINES(MoneyDialogs);

TEST_P(MoneyDialogs, ATransferAndACouponChangeGoByTheBalancesOfTheirMoment) {
    Open<Tcard_operate_frm>(dm, Member(zhang));
    Click("查找");
    DoubleClickItem("grid", "李四");
    Choose("zyid", "小周");
    // The dialog was opened with 100 and 0, but 30 and 5 now stand in the database. So 50 is
    // refused, 30 goes through, and the record holds 30 and 5 as the balances before the transfer.
    SpendElsewhere("ye", 70, zhang);
    SpendElsewhere("ye", -5, li);
    Type("jine", "50");
    Click("确定");
    ExpectMessage("会员卡内金额不足");
    Type("jine", "30");
    Click("确定");
    ExpectMessage("转账成功");
    EXPECT_THAT(Last("changehymoney"), HasFields(Row{{"fjine", 30}, {"tjine", 5}, {"jine", 30}}));
    EXPECT_EQ(Member(zhang).Number("ye"), 0);
    EXPECT_EQ(Member(li).Number("ye"), 35);

    SwitchSmsOn("xgdzq", "[本次返券] [当前可用券]");
    Open<TXiuGaiDaiJinQuan_frm>(dm, Member(zhang));
    // Of 20 coupons 5 are left: -10 is refused although the dialog was opened with 20, and -5
    // leads exactly to zero.
    SpendElsewhere("DianZiQuan", 15, zhang);
    Type("czmoney", "-10");
    Click("确定");
    ExpectMessage("修改后的代金券余额不能小于0");
    Type("czmoney", "-5");
    Click("确定");
    ExpectMessage("修改成功");
    EXPECT_EQ(Member(zhang).Number("DianZiQuan"), 0);
    EXPECT_EQ(LastSms(), "-5 0");
}

TEST_P(MemberMoney, CouponsNeverGoBelowZeroAndTheirRecordsStay) {
    const int rebate =
        db.Insert("hychongmoney", {{"hybianhao", zhang}, {"czmoney", 25}, {"shuoming", "会员返券"}});
    SwitchSmsOn("xgdzq", "[本次返券] [当前可用券] [累计返券]");
    EXPECT_REFUSED(ChangeCoupons(dm, movement, -30), "修改后的代金券余额不能小于0");
    const int change = ChangeCoupons(dm, movement, -20.004).id;
    EXPECT_THAT(Member(zhang), HasFields(Row{{"DianZiQuan", 0}, {"ye", 100}}));
    // The change is rounded to -20, nothing is left, and the running total is the rebate of 25
    // less 20, which is 5.
    EXPECT_EQ(LastSms(), "-20 0 5");
    // Both rows sit in the table of top-ups but concern coupons, so deleting them as top-ups is
    // refused.
    for (const int id : {rebate, change}) EXPECT_REFUSED(DeleteTopUp(dm, id), "不能在这里删除");
}

TEST_P(MemberMoney, PointsAreRedeemedUpToWhatTheMemberHas) {
    EXPECT_REFUSED(RedeemPoints(dm, {zhang, 51, now}), "积分不足");
    SwitchSmsOn("dhjf", "[可用积分]");
    // A negative redemption gives points back: 50 + 10 = 60.
    RedeemPoints(dm, {zhang, -10, now});
    EXPECT_EQ(LastSms(), "60");
    // A text message that cannot be stored only adds a warning; the redemption itself stays
    // booked.
    till.FailAt("insert into sendSMS");
    const BookingOutcome outcome = RedeemPoints(dm, {zhang, 60, now});
    EXPECT_THAT(outcome.warnings, testing::ElementsAre(Has("短信发送失败")));
    EXPECT_EQ(Member(zhang).Number("jifen"), 0);
    DeleteRedemption(dm, outcome.id);
    EXPECT_EQ(Member(zhang).Number("jifen"), 60);
}

TEST_P(MemberMoney, APrepaymentGoesOnlyAfterItsUses) {
    const int beer = db.Insert("sp", {{"mingcheng", "啤酒"}, {"shuliang", 30}});
    // The header carries the total of its uses, 1 + 3 = 4, and has to be kept in step as they are
    // deleted.
    const int header = db.Insert("chongspz", {{"zsl", 4}});
    const auto move = [&](const char* kind, double quantity, int pid) {
        return db.Insert("chongsp", {{"hybianhao", zhang},
                                     {"spbianhao", beer},
                                     {"shuoming", kind},
                                     {"shuliang", quantity},
                                     {"pid", pid}});
    };
    const int paid = move("会员充次", 10, 0);
    const int first = move("会员消费预存商品", -1, header);
    const int second = move("会员消费预存商品", -3, header);
    EXPECT_EQ(Sum(PrepaidGoodsHeld(dm, zhang), "tempsl"), 6);
    EXPECT_EQ(Sum(ListPrepaidUses(dm, zhang), "czsl"), 4);
    // Deleting the 10 paid in would leave the 4 already used without cover.
    EXPECT_REFUSED(DeletePrepayment(dm, paid), "商品不足，不能进行删除");

    DeletePrepaidUse(dm, first);
    EXPECT_EQ(Last("chongspz").Number("zsl"), 3);
    // Deleting the last use also deletes its header. When that fails, the use has to stay, and the
    // repeated call below can then succeed.
    till.FailAt("delete from chongspz");
    EXPECT_REFUSED(DeletePrepaidUse(dm, second), "删除失败");
    DeletePrepaidUse(dm, second);
    DeletePrepayment(dm, paid);
    EXPECT_EQ(Count("chongspz") + Count("chongsp"), 0);
    // Deleting the prepayment takes its 10 off the stock of 30.
    EXPECT_EQ(Last("sp").Number("shuliang"), 20);
}

TEST_P(MemberMoney, RecordsEndBeforeTheMidnightAfterTheLastDay) {
    const DayRange today = DayRange::Day(dm.Today());
    for (const QDate day : {dm.Today(), dm.Today().addDays(1)}) {
        TransferBalance(dm, {zhang, li, 1, adviser, day});
        // Tomorrow's entries are stamped exactly at midnight, the first moment that must no longer
        // count as today.
        TopUpMember(dm, {{zhang, adviser, day.startOfDay()}, 1, 1});
        RedeemPoints(dm, {zhang, 1, day.startOfDay()});
        ReissueCard(dm, {zhang, "8001", "", day, ""});
    }
    // Moves li's date to tomorrow, so that only zhang counts as issued today.
    db.Update("hy", li, {{"bkriqi", dm.Today().addDays(1)}});
    EXPECT_EQ(ReissueRecords(dm, today).size(), 1);
    EXPECT_EQ(MembersIssuedDuring(dm, today).size(), 1);
    for (const auto records :
         {TopUpRecords, OpeningBalanceRecords, BalanceTransferRecords, RedemptionRecords}) {
        EXPECT_EQ(records(dm, {today}).size(), 1);
        // "ZS" finds the member by the initials of the name. A card number, in contrast, has to
        // match whole: 8001 is found and 800 is not.
        EXPECT_EQ(records(dm, {today, "ZS"}).size(), 1);
        EXPECT_EQ(records(dm, {today, "8001", MemberRecordFilter::By::CardNumber}).size(), 1);
        EXPECT_EQ(records(dm, {today, "800", MemberRecordFilter::By::CardNumber}).size(), 0);
    }
}

TEST_P(MemberMoney, ConsumptionCountsAMergedBillForTheMemberOfItsHeader) {
    const auto bill = [&](const Row& header, double amount) {
        const int id = db.Insert("xs", Row{{"djzt", 1}, {"jssj", now}}.With(header));
        db.Insert("xsc", {{"xs_id", id}, {"sp_id", 7}, {"shuliang", 1}, {"jine", amount}, {"xfriqi", now}});
    };
    const int payment = db.Insert("gscc", {{"xianjin", 100}, {"portName", "点菜宝"}});
    const int merged = db.Insert(
        "union",
        {{"djzt", 1}, {"jssj", now.addSecs(60)}, {"hy_id", zhang}, {"gscc_id", payment}, {"zljine", 70}});
    bill({{"union_id", merged}}, 10);
    bill({{"union_id", merged}, {"hy_id", li}}, 20);
    bill({{"hy_id", zhang}}, 40);
    bill({{"hy_id", zhang}, {"djzt", 0}}, 80);
    bill({}, 160);

    const DayRange today = DayRange::Day(dm.Today());
    const Rows bills = ConsumptionBills(dm, today, zhang);
    ASSERT_EQ(bills.size(), 2);
    // The merged bill is a minute later and comes first. Its cash is the 100 handed over less 70
    // change, which equals its lines of 10 and 20.
    EXPECT_THAT(bills[0], HasFields(Row{{"gscc_xianjin", 30}, {"port", "系统默认端"}}));
    EXPECT_EQ(Sum(ConsumptionLines(dm, bills[0]), "jine"), 30);
    // The goods come to 10 + 20 + 40 + 80 = 150: the bill with djzt 0 counts here, although it is
    // missing from the list of bills.
    EXPECT_EQ(Sum(ConsumptionGoods(dm, today, zhang), "xscjine"), 150);
    // The part that names li belongs to the merged bill, whose header names zhang, so nothing is
    // left for li.
    EXPECT_TRUE(ConsumptionGoods(dm, today, li).isEmpty());
    // Member 0 stands for everybody: the merged bill, the one of 40 and the one of 160 without a
    // member.
    EXPECT_EQ(ConsumptionBills(dm, today, 0).size(), 3);
}

}  // namespace
}  // namespace mensaro
