// The figures a cashier mistypes, typed into the number fields of the member windows: what each field keeps
// of them, what is refused, and what reaches the member's balances.
#include <span>

#include "members/accounts/ui/card_kind_list.h"
#include "members/accounts/ui/member_dialog.h"
#include "members/member_fixture.h"
#include "members/money/ui/commission_dialog.h"
#include "members/money/ui/top_up_dialog.h"
#include "members/money/ui/top_up_rules_window.h"
#include "members/money/ui/transfer_dialog.h"
#include "members/ui/redemption_dialog.h"
#include "support/mistypes.h"

namespace mensaro {
namespace {

// Money: not below 0, two decimals, at most 99,999,999.99.
const TypedFigures kMoney = Typing(MoneyOutcomes());
// A change either way: the sign stays.
const TypedFigures kSigned = Typing(SignedMoneyOutcomes());
// The same where an emptied field records a change of 0.
const TypedFigures kSignedOrNone = Typing(SignedMoneyOutcomes(0));
// Money where an emptied field is 0: an opening figure, a bonus, a commission.
const TypedFigures kMoneyOrNone = Typing(MoneyOutcomes(0));

class TypedMemberNumbers : public WithMembers<ShopWindowTest> {
protected:
    // Types the figure into `field` of the open window and clicks 确定. The answer is whether the window took
    // it: a mistype must be refused and write nothing to `table`.
    bool Confirmed(const QString& field, const Typed& typed, const QString& table,
                   const QString& refusal = kNumberRefusal) {
        const int rows = Count(table);
        TypeAndClick(*this, field, typed, "确定");
        if (typed.number) return true;
        ExpectMessage(refusal);
        EXPECT_EQ(Count(table), rows);
        return false;
    }
};
ON_BOTH_ENGINES(TypedMemberNumbers);

TEST_P(TypedMemberNumbers, ATopUpCreditsOnlyMoneyThatFits) {
    for (const bool by_hand : {false, true}) {
        for (const Typed& typed : kMoney) {
            SCOPED_TRACE(QString("%1 %2").arg(typed.typed).arg(by_hand).toStdString());
            db.Update("hy", zhang, {{"ye", 100}});
            Open<Thychongmoney_frm>(dm, Member(zhang));
            if (by_hand) {
                Type("sfmoney", "50");
                SetChecked("by_hand", true);
            }
            const QString field = by_hand ? "czmoney" : "sfmoney";
            if (!Confirmed(field, typed, "hychongmoney", "请填写充值金额")) {
                EXPECT_EQ(Member(zhang).Number("ye"), 100);
                continue;
            }
            ExpectMessage("充值成功");
            const double paid = by_hand ? 50 : *typed.number;
            EXPECT_THAT(Last("hychongmoney"), HasFields(Row{{"sfmoney", paid}, {"czmoney", *typed.number}}));
            EXPECT_EQ(Member(zhang).Number("ye"), RoundTo(100 + *typed.number));
        }
    }
}

// 张三 holds 20 yuan of e-coupons, and no change may take them below 0. An emptied change records a change of
// 0 and leaves the coupons as they were.
TEST_P(TypedMemberNumbers, ACouponChangeKeepsItsSignAndAnEmptyOneIsAChangeOf0) {
    for (const Typed& typed : kSignedOrNone) {
        SCOPED_TRACE(typed.typed);
        db.Update("hy", zhang, {{"DianZiQuan", 20}});
        const int changes = Count("hychongmoney");
        Open<TXiuGaiDaiJinQuan_frm>(dm, Member(zhang));
        if (!Confirmed("czmoney", typed, "hychongmoney")) continue;
        ExpectMessage("修改成功");
        EXPECT_EQ(Member(zhang).Number("DianZiQuan"), RoundTo(20 + *typed.number));
        EXPECT_EQ(Count("hychongmoney"), changes + 1);
        EXPECT_THAT(Last("hychongmoney"),
                    HasFields(Row{{"sfmoney", *typed.number}, {"czmoney", *typed.number}}));
    }
}

// A new member's opening balance, e-coupons and overdraft are money, and the opening points have two decimals
// too; an emptied one opens the member with 0. The opening balance may be below 0, and is kept as typed.
TEST_P(TypedMemberNumbers, ANewMembersOpeningFiguresAreMoneyThatFitsOr0) {
    int card = 9000;
    for (const char* field : {"ye", "DianZiQuan", "overdraft", "jifen"}) {
        for (const Typed& typed : QString(field) == "ye" ? kSignedOrNone : kMoneyOrNone) {
            SCOPED_TRACE(QString("%1 %2").arg(field, typed.typed).toStdString());
            const int members = Count("hy");
            Open<Thy_add_frm>(dm, 0);
            Type("cardno", QString::number(++card));
            Type("mingcheng", "王五");
            if (!Confirmed(field, typed, "hy")) continue;
            EXPECT_EQ(Count("hy"), members + 1);
            EXPECT_EQ(Last("hy").Number(field), *typed.number);
            if (QString(field) == "ye" && *typed.number != 0) {
                EXPECT_EQ(Last("hychongmoney").Number("sfmoney"), *typed.number);
            }
        }
    }
}

// A batch of new members opens with the points and balance typed once for all of them, 0 where emptied.
TEST_P(TypedMemberNumbers, ABatchOfNewMembersOpensWithFiguresThatFitOr0) {
    int card = 9000;
    for (const char* field : {"ye", "jifen"}) {
        for (const Typed& typed : QString(field) == "ye" ? kSignedOrNone : kMoneyOrNone) {
            SCOPED_TRACE(QString("%1 %2").arg(field, typed.typed).toStdString());
            const int members = Count("hy");
            Open<Thy_addbatch_frm>(dm);
            Type("start", QString::number(card + 1));
            Type("end", QString::number(card + 2));
            if (!Confirmed(field, typed, "hy")) continue;
            card += 2;
            ASSERT_EQ(Count("hy"), members + 2);
            const Rows all = All("hy");
            for (const Row& member : {all[members], all[members + 1]}) {
                EXPECT_EQ(member.Number(field), *typed.number);
            }
        }
    }
}

// 张三 has 50 points; a negative redemption gives points instead, and an emptied one records 0 points.
TEST_P(TypedMemberNumbers, ARedemptionTakesOrGivesOnlyPointsThatAreANumber) {
    for (const Typed& typed : kSignedOrNone) {
        SCOPED_TRACE(typed.typed);
        const int redemptions = Count("addjf");
        db.Update("hy", zhang, {{"jifen", 50}});
        Open<Txs_jf_frm>(dm);
        Click("查找");
        DoubleClickItem("grid", "张三");
        TypeAndClick(*this, "edtjifen", typed, "确定");
        if (!typed.number) {
            ExpectMessage(kNumberRefusal);
        } else if (*typed.number > 50) {
            ExpectMessage("会员积分不足");
        } else {
            EXPECT_EQ(Count("addjf"), redemptions + 1);
            EXPECT_EQ(Last("addjf").Number("jifen"), *typed.number);
            EXPECT_EQ(Member(zhang).Number("jifen"), RoundTo(50 - *typed.number));
            continue;
        }
        EXPECT_EQ(Count("addjf"), redemptions);
    }
}

// 张三 has 100 yuan to give to 李四.
TEST_P(TypedMemberNumbers, ATransferMovesOnlyMoneyThatIsThere) {
    for (const Typed& typed : kMoney) {
        SCOPED_TRACE(typed.typed);
        db.Update("hy", zhang, {{"ye", 100}});
        db.Update("hy", li, {{"ye", 0}});
        Open<Tcard_operate_frm>(dm, Member(zhang));
        Click("查找");
        DoubleClickItem("grid", "李四");
        Choose("zyid", "小周");
        TypeAndClick(*this, "jine", typed, "确定");
        if (!typed.number) {
            ExpectMessage(kNumberRefusal);
        } else if (*typed.number > 100) {
            ExpectMessage("会员卡内金额不足");
        } else {
            ExpectMessage("转账成功");
            EXPECT_EQ(Member(li).Number("ye"), *typed.number);
            continue;
        }
        EXPECT_EQ(Member(li).Number("ye"), 0);
    }
}

// A top-up ratio is a factor above 0 and at most 10, with two decimals.
TEST_P(TypedMemberNumbers, ATopUpRatioIsAFactorThatFits) {
    const Typed ratios[] = {
        {"-1", "1", 1},        {"-0.01", "0.01", 0.01},
        {"1e5", "1", 1},       {"abc", "", 1},  // an empty ratio of a new rule is 1
        {"", "", 1},           {"99999999999", "9", 9},
        {"0.005", "0.00", {}}, {"12.345", "1.34", 1.34},
        {"1,000", "10", 10},   {"１２", "1", 1},
    };
    for (const Typed& typed : ratios) {
        SCOPED_TRACE(typed.typed);
        Open<Tchongmoneybl_xz_frm>(dm, Row());
        Type("bianhao", "R1");
        if (!TypeAndConfirm(*this, "zsbl", typed, "确定", "充值比率必须是大于0的数字")) {
            EXPECT_EQ(Count("chongmoneybl"), 0);
            continue;
        }
        EXPECT_EQ(Last("chongmoneybl").Number("zsbl"), *typed.number);
        db.ExecSql("delete from chongmoneybl");
    }
}

// A bonus band from 100 to 200: the bonus is money, and an emptied one is a band that gives nothing.
TEST_P(TypedMemberNumbers, ABonusBandGivesOnlyMoneyThatFits) {
    for (const Typed& typed : kMoneyOrNone) {
        SCOPED_TRACE(typed.typed);
        Open<Tchongmoneygz_xz_frm>(dm, Row());
        Type("bianhao", "A");
        Type("xiaxian", "100");
        Type("shangxian", "200");
        if (!TypeAndConfirm(*this, "zengsong", typed, "确定", kNumberRefusal)) {
            EXPECT_EQ(Count("chongmoneygz"), 0);
            continue;
        }
        EXPECT_EQ(Last("chongmoneygz").Number("zengsong"), *typed.number);
        db.ExecSql("delete from chongmoneygz");
    }
}

// An emptied bound of a band is 0: from 0 to 200, and then from 200 to 0, which is no band.
TEST_P(TypedMemberNumbers, AnEmptiedBoundOfABonusBandIs0) {
    for (const auto& [lower, upper] : {std::pair("", "200"), std::pair("200", "")}) {
        Open<Tchongmoneygz_xz_frm>(dm, Row());
        Type("bianhao", "A");
        TypeAfresh("xiaxian", lower);
        TypeAfresh("shangxian", upper);
        Type("zengsong", "20");
        Screenshot(QString("-") + (*lower ? "upper" : "lower"));
        Click("确定");
    }
    ExpectMessage("上线应该大于下线");
    Click("取消");
    EXPECT_THAT(All("chongmoneygz"),
                testing::ElementsAre(HasFields(Row{{"xiaxian", 0}, {"shangxian", 200}, {"zengsong", 20}})));
}

// Commissions: yuan per member introduced and per 100 yuan topped up, and a percentage of a bill; an emptied
// one earns nothing.
TEST_P(TypedMemberNumbers, CommissionsAreMoneyOrAPercentageThatFits) {
    const TypedFigures percentages = Typing(PercentOutcomes(0));
    const struct {
        const char* field;
        const Typed* table;
        double CommissionSettings::*setting;
    } fields[] = {{"edtintroduce", kMoneyOrNone.data(), &CommissionSettings::YgJieShaoHyTc},
                  {"edtywytc", kMoneyOrNone.data(), &CommissionSettings::HyChongZhiYgTc},
                  {"percentage", percentages.data(), &CommissionSettings::JsrTcZ}};
    for (const auto& [field, table, setting] : fields) {
        for (const Typed& typed : std::span(table, 10)) {
            SCOPED_TRACE(QString("%1 %2").arg(field, typed.typed).toStdString());
            const double before = CommissionSettings::Load(db).*setting;
            Open<Tywy_tc_frm>(dm);
            if (!TypeAndConfirm(*this, field, typed, "确定", kNumberRefusal)) {
                EXPECT_EQ(CommissionSettings::Load(db).*setting, before);
                continue;
            }
            ExpectMessage("修改成功");
            EXPECT_EQ(CommissionSettings::Load(db).*setting, *typed.number);
        }
    }
}

// Saved with every edit emptied, each of the four settings is 0, by either way of paying the introducer.
TEST_P(TypedMemberNumbers, CommissionsSavedEmptyAreAll0) {
    for (const char* way : {"按消费金额", "按消费次数"}) {
        SCOPED_TRACE(way);
        CommissionSettings{5, 2, QString(way) == "按消费次数", 3}.Save(db);
        Open<Tywy_tc_frm>(dm);
        Click(way);
        for (const char* field : {"edtintroduce", "edtywytc", "percentage", "per_bill"}) Type(field, "");
        Click("确定");
        ExpectMessage("修改成功");
        for (const char* setting : {"员工介绍会员提成", "会员充值员工提成", "介绍人提成值"}) {
            EXPECT_EQ(db.Scalar("select szvalue from xtsz where szname = ?", {setting}).Text(), "0")
                << setting;
        }
        const CommissionSettings saved = CommissionSettings::Load(db);
        EXPECT_EQ(saved.JsrTcFs, QString(way) == "按消费次数");
        EXPECT_EQ(saved.YgJieShaoHyTc + saved.HyChongZhiYgTc + saved.JsrTcZ, 0);
    }
}

// The yuan that earn a point are whole, and the rule's text says them as they are read.
TEST_P(TypedMemberNumbers, ACardKindsYuanPerPointAreWhole) {
    const TypedFigures yuan = Typing(WholeOutcomes("99999"));
    for (const Typed& typed : yuan) {
        SCOPED_TRACE(typed.typed);
        Open<Thycard_add_frm>(dm, Row());
        Type("kaleixing", "银卡");
        Type("xiaxian", "10");
        if (!TypeAndConfirm(*this, "jifen", typed, "确定", "请填写正确的消费金额")) {
            EXPECT_EQ(Count("hycard"), 1);
            continue;
        }
        EXPECT_THAT(Last("hycard"),
                    HasFields(Row{{"jifen", *typed.number},
                                  {"shuoming", QString("消费%1元积一分").arg(FormatNumber(*typed.number))}}));
        db.ExecSql("delete from hycard where kaleixing = ?", {"银卡"});
    }
}

// A points limit is a whole number of points, and an empty one is 0. 金卡 starts at 1,000.
TEST_P(TypedMemberNumbers, ACardKindsPointsLimitIsAWholeNumber) {
    Outcomes limits_typed = WholeOutcomes("99999", 0);
    limits_typed[8].stored = kRefused;
    const TypedFigures limits = Typing(limits_typed);
    for (const Typed& typed : limits) {
        SCOPED_TRACE(typed.typed);
        Open<Thycard_add_frm>(dm, Row());
        Type("kaleixing", "银卡");
        TypeAndClick(*this, "xiaxian", typed, "确定");
        if (!typed.number) {
            ExpectMessage("不能添加相同的最低积分下限");
            EXPECT_EQ(Count("hycard"), 1);
            continue;
        }
        EXPECT_EQ(Last("hycard").Number("xiaxian"), *typed.number);
        EXPECT_EQ(Last("hycard").Text("shuoming"), "消费100元积一分");
        db.ExecSql("delete from hycard where kaleixing = ?", {"银卡"});
    }
}

}  // namespace
}  // namespace mensaro
