/*
 * Checks the arithmetic of a checkout without a database. Small builders make the lines and put
 * them into a CheckoutSheet, steps such as member prices, discounts and modes are applied to it,
 * and the totals are compared with figures worked out by hand. The order of steps matters to many
 * cases, since a later change of price or mode has to recompute what an earlier step set. Refused
 * discounts, change, commission, points and rebates have tests of their own.
 */
#include "checkout/bill/checkout_sheet.h"

#include "support/printing.h"

namespace mensaro {
namespace {

using enum BillRounding;
using enum DiscountKind;

// An ordinary dish may be discounted and earns points and rebates. adjust runs last, after jine
// has been computed, so changing the price or quantity there would leave the amount behind.
CheckoutLine Dish(double price, double quantity = 1, const std::function<void(CheckoutLine&)>& adjust = {}) {
    CheckoutLine line{.xs_id = 1,
                      .sp_id = 7,
                      .shuliang = quantity,
                      .ysdanjia = price,
                      .danjia = price,
                      .jine = price * quantity,
                      .sp_sfdz = true,
                      .IsJiFen = true,
                      .IsFanQuan = true};
    if (adjust) adjust(line);
    return line;
}

// A given or returned dish keeps its list price but has an amount and rates of 0. The gift can
// thus still show up in the gross total while nothing is charged for it.
CheckoutLine Marked(const char* mark, double price) {
    return Dish(price, 1, [mark](CheckoutLine& line) {
        line.qtzt = mark, line.jine = line.zhekou = line.spzhekou = 0;
    });
}

CheckoutLine TableFee(double fee) {
    return {
        .xs_id = 1, .sp_id = kTableFeeLine, .ysdanjia = fee, .danjia = fee, .jine = fee, .sp_sfzdxf = true};
}

// The single table row has id 1 to match the xs_id that the builders give their lines; that is how
// the minimum finds its dishes.
CheckoutSheet SheetOf(const CheckoutLines& lines, const CheckoutRules& rules = {}, double minimum = 0,
                      double deposit = 0) {
    return {lines, {{.BillRowId = 1, .MinCharge = minimum}}, deposit, rules};
}

// Check comes before SetDiscount, so a refused discount leaves the sheet as it was. The meaning of
// value depends on kind: a rate, an amount to take off or the amount to end at. position rounds
// the discounted amount, and 1 means tens.
void Discount(CheckoutSheet& sheet, DiscountKind kind, double value, int position = 0) {
    const BillDiscount discount = sheet.Basis().Discount(kind, value, position);
    sheet.Basis().Check(discount);
    sheet.SetDiscount(discount);
}

TEST(CheckoutSheet, WorkedBills) {
    const CheckoutLine chicken = Dish(38, 2, [](auto& line) { line.hyjia = 32; });
    const CheckoutLine beer = Dish(10, 3, [](auto& line) { line.sp_sfdz = false; });
    const CardTerms gold = {.MemberPrices = true, .MemberRate = 0.9};
    // Here tens are -1, the opposite sign to the position of a discount.
    const CheckoutRules cut_tens = {CutOff, -1};
    struct Case {
        const char* name;
        CheckoutSheet sheet;
        std::function<void(CheckoutSheet&)> steps;
        // In the order of the array compared below. Outside the waived case the discount shown is
        // gross less due, so it includes the rounding: 128.6 - 100 = 28.6.
        std::array<double, 5> gross_rounding_due_shown_received;
    };
    // In the top-up case a line discount brings 100 down to 90, the top-up grows from 20 to 30,
    // and the gross follows to 130 while 120 stays due. A final amount is reached from the rounded
    // total: 128.6 is cut to 120, and another 20 comes off. For a final amount of 0, 126 is
    // rounded up to 130 and all of that has to be taken off.
    const Case cases[] = {
        {"gifts count at list price, returns not at all",
         SheetOf({Dish(50), Marked("赠送", 12), Marked("退菜", 30)}),
         {},
         {62, 0, 50, 12, 50}},
        {"cut to tens", SheetOf({Dish(128.6)}, cut_tens), {}, {128.6, 8.6, 120, 8.6, 120}},
        {"cut without binary noise", SheetOf({Dish(0.1, 3), Dish(0.7)}, {CutOff}), {}, {1, 0, 1, 0, 1}},
        {"half to even, down", SheetOf({Dish(12.5)}, {Round}), {}, {12.5, 0.5, 12, 0.5, 12}},
        {"half to even, up", SheetOf({Dish(13.5)}, {Round}), {}, {13.5, -0.5, 14, -0.5, 14}},
        {"minimum charge leaves out the fee",
         SheetOf({Dish(100), TableFee(20)}, {}, 120),
         {},
         {140, 0, 140, 0, 140}},
        {"a line discount widens the top-up",
         SheetOf({Dish(100)}, {}, 120),
         [](auto& s) { s.DiscountLine(0, 0.9); },
         {130, 0, 120, 10, 120}},
        // 32 x 2 x 0.9 + 30 at its own price + 20 x 0.9
        {"member",
         SheetOf({chicken, beer, TableFee(20), Marked("赠送", 12)}),
         [&](auto& s) { s.ApplyMemberPrices(gold); },
         {138, 0, 105.6, 32.4, 105.6}},
        {"fee under the room's discount",
         SheetOf({TableFee(20)}, {.member_rate_on_table_fee = false}),
         [&](auto& s) { s.ApplyMemberPrices(gold); },
         {20, 0, 20, 0, 20}},
        {"suspended card",
         SheetOf({chicken}),
         [](auto& s) {
             // The first value is false, so neither the member price nor the rate of 0.5 may
             // apply.
             s.ApplyMemberPrices({false, true, 0.5});
         },
         {76, 0, 76, 0, 76}},
        {"clearing the member clears the discount",
         SheetOf({chicken}),
         [&](auto& s) { s.ApplyMemberPrices(gold), Discount(s, Amount, 5), s.ClearMemberPrices(); },
         {76, 0, 76, 0, 76}},
        {"member again, and a line discount",
         SheetOf({chicken}),
         [&](auto& s) {
             // Applying the member a second time must start from the list price again: 2 x 32 x
             // 0.9 x 0.5 = 28.8, with the 0.9 counted once.
             s.ApplyMemberPrices(gold), s.ClearMemberPrices(), s.ApplyMemberPrices(gold),
                 s.DiscountLine(0, 0.5);
         },
         {76, 0, 28.8, 47.2, 28.8}},
        // 236 x 0.8 = 188.8, kept as 190
        {"rate on the discountable lines",
         SheetOf({Dish(236), beer}),
         [](auto& s) { Discount(s, Rate, 0.8, 1); },
         {266, 0, 220, 46, 220}},
        {"final amount beside rounding",
         SheetOf({Dish(128.6)}, cut_tens),
         [](auto& s) { Discount(s, FinalAmount, 100); },
         {128.6, 8.6, 100, 28.6, 100}},
        {"final amount after the bill has changed",
         SheetOf({Dish(200)}),
         [](auto& s) { Discount(s, Amount, 10), s.DiscountLine(0, 0.8), Discount(s, FinalAmount, 150); },
         {200, 0, 150, 50, 150}},
        {"final amount 0 when rounded up",
         SheetOf({Dish(126)}, {Round, -1}),
         [](auto& s) { Discount(s, FinalAmount, 0); },
         {126, -4, 0, 126, 0}},
        {"never below zero",
         SheetOf({Dish(128.6)}, cut_tens),
         [](auto& s) { Discount(s, Amount, 125); },
         {128.6, 8.6, 0, 128.6, 0}},
        {"on account, also after a line discount",
         SheetOf({Dish(128.6)}, cut_tens),
         [](auto& s) { Discount(s, Amount, 10), s.SetMode(CheckoutMode::OnAccount), s.DiscountLine(0, 0.5); },
         {128.6, 0, 64.3, 64.3, 64.3}},
        {"waived after a discount",
         SheetOf({Dish(100)}),
         [](auto& s) { Discount(s, Amount, 10), s.SetMode(CheckoutMode::Free), s.DiscountLine(0, 0.5); },
         {100, 0, 40, 40, 0}},
    };
    // Copied, because the steps change the sheet and the table of cases is const.
    for (Case c : cases) {
        if (c.steps) c.steps(c.sheet);
        const CheckoutTotals t = c.sheet.Totals();
        // The comparison is exact, so the totals have to come out already rounded, without binary
        // remainders.
        EXPECT_EQ((std::array{t.gross, t.rounding, t.due, t.discount_shown, t.received}),
                  c.gross_rounding_due_shown_received)
            << c.name;
    }
}

TEST(CheckoutSheet, ChangeCountsTheDepositAndIsZeroWhenNothingIsPaidNow) {
    CheckoutSheet sheet = SheetOf({Dish(80)}, {}, 0, 50);
    // A negative result is what the guest still owes: 50 - 80 = -30. With 100 more it is 150 - 80
    // = 70.
    EXPECT_EQ(sheet.Change(0), -30);
    EXPECT_EQ(sheet.Change(100), 70);
    sheet.SetMode(CheckoutMode::Free);
    // Prices are recomputed after the mode was set, and the sheet must not fall back to an amount
    // due.
    sheet.ApplyMemberPrices({.MemberRate = 0.9});
    EXPECT_EQ(sheet.Change(0), 0);
}

TEST(CheckoutSheet, CommissionOnThePriceIsPerUnit) {
    CheckoutSheet sheet = SheetOf({Dish(88, 3, [](auto& line) { line.waiter_rate = 10; })});
    sheet.DiscountLine(0, 0.5);
    // Ten percent of the discounted price of 44, not of the line's 132. The member rate then
    // halves it again, to 2.2.
    EXPECT_EQ(sheet.Lines()[0].ticheng, 4.4);
    sheet.ApplyMemberPrices({.MemberRate = 0.5});
    EXPECT_DOUBLE_EQ(sheet.Lines()[0].ticheng, 2.2);
}

TEST(CheckoutSheet, RefusesDiscountsThatCannotBeGiven) {
    // The minimum adds a top-up of 50 as a fourth line, index 3, which cannot be discounted
    // either. 170 is due in all, hence the refusal of 171.
    CheckoutSheet sheet = SheetOf({Dish(100), Marked("赠送", 12), TableFee(20)}, {}, 150);
    EXPECT_REFUSED(sheet.DiscountLine(0, -0.5), "请输入正确的优惠金额");
    EXPECT_REFUSED(sheet.DiscountLine(1, 0.5), "退菜和优惠不能打折");
    EXPECT_REFUSED(sheet.DiscountLine(2, 0.5), "该商品设置为不能打折商品");
    EXPECT_REFUSED(sheet.DiscountLine(3, 0.5), "最低消费不能打折");
    EXPECT_REFUSED(Discount(sheet, FinalAmount, -1), "请输入正确的优惠金额");
    EXPECT_REFUSED(Discount(sheet, Amount, 171), "请输入正确的优惠金额");

    sheet = SheetOf({Dish(100)});
    Discount(sheet, Amount, 10);
    sheet.DiscountLine(0, 0.5);
    // 60 would have fitted the original 100, but the line discount has left 50. The limit follows
    // the current lines, not those at the time of the first discount.
    EXPECT_REFUSED(Discount(sheet, Amount, 60), "优惠金额大于该单据的支付金额");
}

TEST(CheckoutSheet, PointsAndRebate) {
    using enum PointsRemainder;
    // Applies the member before the mode, so that the cases at the end show the mode taking away
    // points and rebates already due.
    const auto totals = [](const CheckoutLines& lines, const CheckoutRules& rules, PointsRemainder remainder,
                           CheckoutMode mode = CheckoutMode::Pay) {
        CheckoutSheet sheet = SheetOf(lines, rules);
        sheet.ApplyMemberPrices({.points = {10, remainder}});
        sheet.SetMode(mode);
        return sheet.Totals();
    };
    const CheckoutLines bill = {Dish(95), Marked("赠送", 5)};
    // Without YouHuiJiFen the discount shown is taken off first, the gift included: 95 - 5 = 90
    // gives 9 points. With it the full 95 counts, and 9.5 is rounded as the card says.
    EXPECT_EQ(totals(bill, {}, Up).points, 9);
    EXPECT_EQ(totals(bill, {.YouHuiJiFen = true}, Up).points, 10);
    EXPECT_EQ(totals(bill, {.YouHuiJiFen = true}, Down).points, 9);
    EXPECT_EQ(totals(bill, {.YouHuiJiFen = true}, Keep).points, 9.5);
    // The gift is worth more than what was paid; the points stop at 0 and do not turn negative.
    EXPECT_EQ(totals({Dish(10), Marked("赠送", 88)}, {}, Up).points, 0);

    const auto of_category = [](int id) { return Dish(25, 1, [id](auto& line) { line.spfl_id = id; }); };
    CheckoutRules by_category = {.JiFenFangShi = PointsBasis::Category};
    EXPECT_EQ(totals(bill, by_category, Up).points, 0);
    // Lines are taken in order: 25 gives 3 in the first category and 2 in the second. The third
    // has a step of 0, where counting stops, so the last line adds nothing and the total of 5 is
    // marked incomplete.
    by_category.category_points = {{1, {10, Up}}, {2, {10, Down}}, {3, {0, Up}}};
    const CheckoutTotals stopped =
        totals({of_category(1), of_category(2), of_category(3), of_category(1)}, by_category, Up);
    EXPECT_EQ(stopped.points, 5);
    EXPECT_TRUE(stopped.points_incomplete);

    const CheckoutRules rebates = {.duoshaoyuan = 100, .fanduoshao = 10};
    // The table fee earns no rebate. Of the 250 two full hundreds count, 2 x 10 = 20; with the fee
    // there would be three.
    EXPECT_EQ(totals({Dish(250), TableFee(60)}, rebates, Up).rebate, 20);
    for (const CheckoutMode mode : {CheckoutMode::OnAccount, CheckoutMode::Free}) {
        EXPECT_EQ(totals({Dish(250)}, rebates, Up, mode).rebate, 0);
        EXPECT_EQ(totals({Dish(250)}, rebates, Up, mode).points, 0);
    }
}

}  // namespace
}  // namespace mensaro
