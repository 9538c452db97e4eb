// The usual mistypes, fed into every number the cashier types at checkout and at the cash desk.
#include "cash_desk.h"
#include "checkout/bill/ui/checkout_window.h"
#include "checkout/cash/cash_entries.h"
#include "checkout/cash/handover.h"
#include "checkout/cash/ui/cash_entry_windows.h"
#include "checkout/cash/ui/handover_window.h"
#include "support/mistypes.h"

namespace mensaro {
namespace {

// A discount rate, of a line or of the bill: four decimals, at most 10.
const Outcomes kRate = {{{"1", 1},
                         {"0.01", 0.01},
                         {"1", 1},
                         {"", kRefused},
                         {"", kRefused},
                         {"9", 9},
                         {"0.005", 0.005},
                         {"1.345", 1.345},
                         {"10", 10},
                         {"1", 1}}};

class NumberFields : public CashDeskWindowTest {
protected:
    void Start(int bill) {
        Run([this, bill] { CheckOutTable(dm, bill, nullptr); });
    }
    // Types each mistype into the field and confirms with `confirm`. A refused one leaves the window open
    // with `refusal`; after one that is taken, `check` looks at what it did and `again` opens the window
    // anew.
    void Feed(const QString& field, const Outcomes& outcomes, const QString& confirm, const QString& refusal,
              const std::function<void(const Outcome&)>& check, const Action& again = {},
              const QMap<size_t, QString>& other_refusals = {}) {
        for (size_t i = 0; i < std::size(kMistypes); ++i) {
            const Outcome& outcome = outcomes[i];
            SCOPED_TRACE((field + " typed as \"" + kMistypes[i] + "\"").toStdString());
            TypeAfresh(field, kMistypes[i]);
            EXPECT_EQ(Text(field), outcome.shown);
            Click(confirm);
            if (!outcome.stored) {
                ExpectMessage(other_refusals.value(i, refusal));
                continue;
            }
            check(outcome);
            if (again) again();
        }
    }
};
ON_BOTH_ENGINES(NumberFields);

TEST_P(NumberFields, WhatIsPaidIsMoneyAndNothingPaidLeavesTheDepositToCover) {
    // 88 due, of which the deposit covers 80.
    const auto lunch = [this] { Start(Lunch(table1, 80)); };
    Outcomes paid = MoneyOutcomes(kRefused, kRefused);
    for (const int short_of_8 : {0, 1}) paid[short_of_8].stored = kRefused;
    lunch();
    Feed(
        "edtzfjine", paid, "ok", "请填写正确的支付金额",
        [&](const Outcome& outcome) {
            EXPECT_THAT(Last("gscc"), HasFields(Row{{"xianjin", RoundTo(*outcome.stored + 80)},
                                                    {"zljine", RoundTo(*outcome.stored - 8)}}));
            EXPECT_EQ(Last("xs").Number("zfjine"), *outcome.stored);
        },
        lunch);
}

TEST_P(NumberFields, RebateInvoiceAndPointsAreMoneyThatMustBeFilledIn) {
    const auto lunch = [this] {
        Start(Lunch(table1));
        Type("edtzfjine", "100");
    };
    lunch();
    Feed(
        "edtfaquan", MoneyOutcomes(), "ok", kNumberRefusal,
        [&](const Outcome& outcome) { EXPECT_EQ(Last("gscc").Number("fanquan"), *outcome.stored); }, lunch);
    Feed(
        "edtfapiao", MoneyOutcomes(), "ok", kNumberRefusal,
        [&](const Outcome& outcome) { EXPECT_EQ(Last("gscc").Number("fapiao"), *outcome.stored); }, lunch);

    const auto find_member = [&] {
        Type("edthymc", "8001");
        Press(Qt::Key_Return);
    };
    const auto member_lunch = [&] {
        lunch();
        find_member();
    };
    find_member();
    double points = 50;
    Feed(
        "edthyjifen", MoneyOutcomes(), "现金结账", kNumberRefusal,
        [&](const Outcome& outcome) {
            EXPECT_EQ(Last("xs").Number("jifen"), *outcome.stored);
            EXPECT_DOUBLE_EQ(Account(member)[2], RoundTo(points += *outcome.stored));
        },
        member_lunch);
}

TEST_P(NumberFields, ALineRateIsARateAndAnEmptyOneIsRefused) {
    Start(Lunch(table1));
    for (size_t i = 0; i < std::size(kMistypes); ++i) {
        SCOPED_TRACE(std::string("edtzhekou typed as \"") + kMistypes[i] + "\"");
        DoubleClickItem("grid", "拍黄瓜");
        TypeAfresh("edtzhekou", kMistypes[i]);
        EXPECT_EQ(Text("edtzhekou"), kRate[i].shown);
        Press(Qt::Key_Return);
        if (!kRate[i].stored) {
            ExpectMessage(kNumberRefusal);
            continue;
        }
        EXPECT_EQ(Cells("jine")[1], FormatMoney(12 * *kRate[i].stored));
    }
}

TEST_P(NumberFields, ABillDiscountOfNoNumberIsRefusedWhateverItsKind) {
    WriteSettings(db, {{protection::kBillDiscount, kNo}});
    const int bill = Lunch(table1);
    const auto discount = [&](const char* kind, const Outcomes& outcomes) {
        Start(bill);
        Click("优惠");
        Click(kind);
        Feed(
            "yh_jine", outcomes, "确定", "请输入正确的优惠金额",
            [&](const Outcome& outcome) {
                EXPECT_EQ(Text("lblysjine"), FormatMoney(*outcome.stored));
                Click("cancel");
            },
            [&] {
                Start(bill);
                Click("优惠");
                Click(kind);
            });
        Click("取消");
        Click("cancel");
    };
    // What is left of 88; more than 88 off would leave less than nothing.
    Outcomes by_amount = MoneyOutcomes();
    for (Outcome& outcome : by_amount) {
        if (outcome.stored)
            outcome.stored = *outcome.stored > 88 ? kRefused : std::optional(88 - *outcome.stored);
    }
    discount("按金额签单优惠", by_amount);
    // Of 88, kept to whole yuan: a rate above 1 adds.
    Outcomes by_rate = kRate;
    for (Outcome& outcome : by_rate) {
        if (outcome.stored) *outcome.stored = RoundTo(88 * *outcome.stored, 0);
    }
    discount("按折扣签单优惠", by_rate);
    discount("直接输入最终金额", MoneyOutcomes());
    EXPECT_EQ(Count("gscc"), 0);
}

// What is typed as the bill's rate is what is shown, taken off and stored in the payment record. Of 88, kept
// to whole yuan.
TEST_P(NumberFields, ABillDiscountByRateIsStoredAsItIsShownAndTakenOff) {
    WriteSettings(db, {{protection::kBillDiscount, kNo}});
    const struct {
        const char* typed;
        const char* shown;
        double rate;
        double off;
    } cases[] = {
        {"0.875", "0.875", 0.875, 11},      // 77 kept
        {"0.805", "0.805", 0.805, 17},      // 70.84 kept as 71, where 0.80 would keep 70
        {"0.87549", "0.8754", 0.8754, 11},  // a fifth decimal cannot be typed
        {"12.345", "1.345", 1.345, -30},    // 118.36 kept as 118: a rate above 1 adds
        {"0.00005", "0.0000", 0, 88},       // free
    };
    for (const auto& [typed, shown, rate, off] : cases) {
        SCOPED_TRACE(typed);
        Start(Lunch(table1));
        Click("优惠");
        Click("按折扣签单优惠");
        TypeAfresh("yh_jine", typed);
        EXPECT_EQ(Text("yh_jine"), shown);
        EXPECT_EQ(Text("yh_zzyh"), FormatMoney(off));
        if (rate == 0.875) Screenshot("-rate");
        Click("确定");
        EXPECT_EQ(Text("lblysjine"), FormatMoney(88 - off));
        Type("edtzfjine", FormatMoney(88 - off));
        Click("ok");
        EXPECT_THAT(Last("gscc"), HasFields(Row{{"yh_fs", 1}, {"yh_jine", rate}, {"yh_zzyh", off}}));
    }
    EXPECT_EQ(Count("gscc"), 5);
}

TEST_P(NumberFields, ASplitPaymentsCashIsMoneyAndMustCoverTheBill) {
    const auto split = [this] {
        Start(Lunch(table1));
        Click("联合结账");
        Click("用现金支付");
    };
    Outcomes cash = MoneyOutcomes();
    for (Outcome& outcome : cash) {
        if (outcome.stored && *outcome.stored < 88) outcome.stored = kRefused;
    }
    split();
    Feed(
        "xianjin", cash, "确定", "请填写正确的支付金额",
        [&](const Outcome& outcome) {
            EXPECT_THAT(Last("gscc"),
                        HasFields(Row{{"xianjin", *outcome.stored}, {"zljine", *outcome.stored - 88}}));
        },
        split);
}

// The voucher pays the 88 of the bill whatever its face value is, which is money of its own.
TEST_P(NumberFields, ASplitPaymentsVoucherFaceValueIsMoney) {
    const auto split = [this] {
        Start(Lunch(table1));
        Click("联合结账");
        Click("代金券支付");
    };
    split();
    EXPECT_EQ(Text("daijinquan"), "88");
    Feed(
        "daijinquanmz", MoneyOutcomes(), "确定", kNumberRefusal,
        [&](const Outcome& outcome) {
            EXPECT_THAT(
                Last("gscc"),
                HasFields(Row{
                    {"daijinquan", 88}, {"daijinquanmz", *outcome.stored}, {"xianjin", 0}, {"zljine", 0}}));
        },
        split);
}

// Other expense and other income are money, stored with the sign of their direction and never the other way.
TEST_P(NumberFields, ACashEntryIsMoneyAndNeverTurnsTheOtherWay) {
    const struct {
        std::function<void()> open;
        const char* kind;
        const char* item;
        double sign;
    } entries[] = {{[&] { Open<Tgsqtzc_frm>(dm); }, kOtherExpense, "水费", -1},
                   {[&] { Open<Tgsqtsr_frm>(dm); }, kOtherIncome, "废品", 1}};
    for (const auto& [open, kind, item, sign] : entries) {
        SCOPED_TRACE(kind);
        open();
        Choose("yg_id", "小王");
        Type("srxm", item);
        Feed("jine", MoneyOutcomes(), "确定", "请添加公司收支金额", [&](const Outcome& outcome) {
            Answer("是否打印单据", false);
            ExpectMessage("添加成功");
            EXPECT_THAT(Last("gsqtsz"), HasFields(Row{{"jine", sign * *outcome.stored}, {"lx", kind}}));
        });
        Press(Qt::Key_Escape);
        EXPECT_REFUSED(AddCashEntry(dm, {kind, "", item, "-1", "", waiter, now}), kNumberRefusal);
    }
}

TEST_P(NumberFields, AHandoverLeavesNoReserveBelowNothing) {
    // 200 in the drawer, left by the last shift.
    const auto reopen = [&] {
        SaveHandover(dm, Shift::Load(dm), {chef, waiter, 0, 200});
        Open<Tjjb_frm>(dm);
        Choose("jiebr_id", "李师傅");
        SetChecked("print", false);
    };
    reopen();
    // An emptied one is 0: the other holds the whole drawer.
    Outcomes handed = MoneyOutcomes(0);
    for (const int too_much : {5, 8}) handed[too_much].stored = kRefused;
    // More than the drawer holds leaves the other figure below 0: the refusal says which and why.
    const QMap<QString, QString> too_much = {
        {"jbjine", "预留金额不能小于0：交班金额大于钱箱中的现金 200.00"},
        {"yljine", "交班金额不能小于0：预留金额大于钱箱中的现金 200.00"}};
    // What is handed over and what is kept share the drawer's 200 yuan, whichever is typed.
    for (const auto& [typed, rest] : {std::pair{"jbjine", "yljine"}, std::pair{"yljine", "jbjine"}}) {
        Feed(typed, handed, "确定", {},
             [&](const Outcome& outcome) {
                 EXPECT_THAT(Last("jjb"), HasFields(Row{{typed, *outcome.stored},
                                                        {rest, RoundTo(200 - *outcome.stored)}}));
             },
             reopen, {{5, too_much[typed]}, {8, too_much[typed]}});
    }
    TypeAfresh("jbjine", "");
    EXPECT_EQ(Text("yljine"), "200");  // the whole drawer stays
    Screenshot("-emptied");
    TypeAfresh("jbjine", "1,000");
    Screenshot();
}

}  // namespace
}  // namespace mensaro
