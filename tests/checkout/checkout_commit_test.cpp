/*
 * Checks what paying, reversing and printing a bill leave in the database. PayBill takes a bill
 * through a checkout in one go; tests about stale data load a Checkout first, change the rows
 * behind it and then commit it. A payment writes the gscc record and updates the bill, its lines,
 * the table, the member's account and, where it applies, the merged bill. Reversal reopens the
 * bill but keeps that record, which the next payment undoes and uses again. Refusals are checked
 * by their message, often together with the rows that had to stay as they were.
 */
#include "cash_desk.h"
#include "checkout/bill/receipt.h"
#include "tableservice/ordering/returns_and_gifts.h"

namespace mensaro {
namespace {

using Figures = QList<double>;
constexpr auto kOnAccount = CheckoutMode::OnAccount;

class Payments : public CashDeskTest {};
ON_BOTH_ENGINES(Payments);

TEST_P(Payments, CashWritesRecordBillAndTable) {
    // Paying is to leave the table in cleaning instead of free, with the 10 minutes showing up in
    // qlsj.
    dm.TimeSettings = {.jzhzt = table_state::kCleaning, .isAutoKX = true, .AutoKXSJ = 10};
    dm.Commission.JsrTcZ = 10;
    const int bill = Lunch(table1, 20);
    db.Update("xs", bill, {{"jsr_id", chef}});
    // With 20 paid in advance, 68 is due, and a single fen less is refused.
    EXPECT_REFUSED(PayBill(dm, bill, {.cash = 67.99}), "请填写正确的支付金额");

    const int record = PayBill(dm, bill, {.cash = 100});
    // The record counts the deposit as cash: 100 + 20 = 120, less 88, gives 32 change. The bill
    // row below keeps the two apart, 100 in zfjine and 20 in yufjine.
    EXPECT_THAT(db.Get("gscc", record), HasFields(Row{{"xianjin", 120},
                                                      {"zljine", 32},
                                                      {"yh_lastzje", 88},
                                                      {"jzriqi", now},
                                                      {"portName", kDefaultTill},
                                                      {"IsGZUpload", 0}}));
    EXPECT_THAT(db.Get("xs", bill), HasFields(Row{{"djzt", 1},
                                                  {"jssj", now},
                                                  {"xfjine", 88},
                                                  {"ssjine", 88},
                                                  {"zfjine", 100},
                                                  {"zljine", 32},
                                                  {"yufjine", 20},
                                                  {"kdren", "admin"},
                                                  {"jsr_tc", 8.8},
                                                  {"jsr_tcfs", 0}}));
    EXPECT_THAT(
        db.Get("zy", table1),
        HasFields(Row{{"zhuangtai", "清理"}, {"qlsj", "2026-03-18 12:40:00"}, {"zdh", 0}, {"rs", 0}}));
    EXPECT_EQ(Count("xsc", "isprint = 0"), 2);
}

TEST_P(Payments, TheDepositIsPaidOnceWhateverTheKindOfPayment) {
    // Cash and bank card cover the 68 still due, and the deposit joins the cash: 18 + 20 = 38.
    EXPECT_THAT(
        db.Get("gscc", PayBill(dm, Lunch(table1, 20), {.tender = {{.xianjin = 18, .yinhangka = 50}}})),
        HasFields(Row{{"xianjin", 38}, {"yinhangka", 50}, {"zljine", 0}}));
    // The card pays the whole 68.40, so the deposit goes back to the guest as 20 of change.
    EXPECT_THAT(db.Get("gscc", PayBill(dm, Lunch(table1, 20), {.hy_id = member, .by_member_card = true})),
                HasFields(Row{{"xianjin", 20}, {"chuzhika", 68.4}, {"zljine", 20}}));

    const int owed = Lunch(table1, 20);
    // Going on account receives nothing, and the record leaves the deposit out: the full 88 is
    // owed. It counts once the debt is settled, when 68 + 20 makes 88 in the same record.
    const int record = PayBill(dm, owed, {.mode = kOnAccount});
    EXPECT_THAT(db.Get("gscc", record), HasFields(Row{{"xianjin", 0}, {"GuaZhang_JinE", 88}}));
    // New guests take the table before the debt is paid. Settling the old bill must not clear the
    // table from under them.
    const int next_party = Seat(table1);
    EXPECT_EQ(PayBill(dm, owed, {.cash = 68}), record);
    EXPECT_THAT(db.Get("gscc", record),
                HasFields(Row{{"xianjin", 88}, {"zljine", 0}, {"GuaZhang_JinE", 0}, {"IsGZUpload", -1}}));
    EXPECT_EQ(db.Get("zy", table1).Int("zdh"), next_party);
}

TEST_P(Payments, OnAccountStoresNoDiscountAndAWaivedBillReceivesNothing) {
    dm.Settings1.JieZhangYouHuiFangShi = 1;
    // Cuts totals to tens, which would take 8 off the 88. On account neither this nor the discount
    // of 5 is stored, and the whole 88 is owed.
    dm.Settings1.JieZhangMoLingDao = "十";
    PayBill(dm, Lunch(table1), {.mode = kOnAccount, .discount = 5});
    EXPECT_THAT(Last("xs"), HasFields(Row{{"djzt", 2}, {"ysjine", 88}, {"mlyh", 0}, {"yhjine", 0}}));
    EXPECT_THAT(Last("gscc"), HasFields(Row{{"GuaZhang_JinE", 88}, {"yh_zzyh", 0}}));
    // A waived bill keeps both reductions: 88 - 8 - 5 = 75 is recorded as waived, and nothing as
    // received.
    PayBill(dm, Lunch(table1), {.mode = CheckoutMode::Free, .discount = 5});
    EXPECT_THAT(Last("xs"), HasFields(Row{{"djzt", 1}, {"ismiandan", 1}, {"ssjine", 0}, {"mlyh", 8}}));
    EXPECT_THAT(Last("gscc"), HasFields(Row{{"MianDan_JinE", 75}, {"yh_zzyh", 5}, {"xianjin", 0}}));

    till.Deny({Right::PayOnAccount, Right::WaiveBill});
    const int bill = Lunch(table1);
    EXPECT_REFUSED(PayBill(dm, bill, {.mode = kOnAccount}), "您没有挂账的权限");
    EXPECT_REFUSED(PayBill(dm, bill, {.mode = CheckoutMode::Free}), "您没有免单的权限");
}

TEST_P(Payments, AMemberIsChargedRewardedAndTold) {
    GiveRebates(dm);
    // [其它] is no known placeholder and has to come through into the message unchanged.
    dm.ini.Write("SMSInfo", {{"xf", 1},
                             {"xfinfo",
                              "[会员姓名]在[台位]消费[消费金额]实收[实收金额]卡付[会员卡支付]余[会员余额]分["
                              "卡内积分]券[累计返券][其它]"}});
    const int bill = Lunch(table1);
    // The sum of 90 would cover the 68.40, yet a negative part is refused whatever the total.
    EXPECT_REFUSED(PayBill(dm, bill, {.hy_id = member, .tender = {{.xianjin = 100, .chuzhika = -10}}}),
                   "请填写正确的支付金额");
    // Each balance is checked by itself: 101 against 100 of stored value, then 31 against 30 of
    // e-coupons.
    EXPECT_REFUSED(PayBill(dm, bill, {.hy_id = member, .tender = {{.chuzhika = 101}}}), "储值卡金额不足");
    EXPECT_REFUSED(PayBill(dm, bill, {.hy_id = member, .tender = {{.xianjin = 50, .DianZiQuan = 31}}}),
                   "电子券金额不足");

    // 20 + 48.40 makes exactly 68.40. The stored value falls to 51.60, and the e-coupons go to 30
    // - 20 + 5 = 15, since 68.40 holds one full 50.
    PayBill(dm, bill, {.hy_id = member, .tender = {{.DianZiQuan = 20, .chuzhika = 48.4}}});
    EXPECT_EQ(Account(member), (Figures{51.6, 15, 54}));
    EXPECT_THAT(
        Last("hychongmoney"),
        HasFields(Row{{"shuoming", "会员返券"}, {"sfmoney", 68.4}, {"czmoney", 5}, {"cardkindno", gold}}));
    // The line keeps the list price in ydanjia beside the member price in danjia, with the rate
    // apart in zhekou.
    EXPECT_THAT(All("xsc")[0],
                HasFields(Row{{"danjia", 32}, {"ydanjia", 38}, {"ishyMoney", 1}, {"zhekou", 0.9}}));
    EXPECT_EQ(Last("sendSMS").Text("info"), "张三在001消费88实收68.4卡付48.4余51.6分54券5[其它]");

    const int second = Lunch(table1);
    EXPECT_REFUSED(PayBill(dm, second, {.hy_id = member, .by_member_card = true}), "会员卡内余额不足");
    // 51.60 - 68.40 = -16.80, so this overdraft is just enough.
    db.Update("hy", member, {{"overdraft", 16.8}});
    PayBill(dm, second, {.hy_id = member, .by_member_card = true});
    EXPECT_EQ(Account(member)[0], -16.8);
}

TEST_P(Payments, AMemberWithoutAKindOrADishWithoutAMemberPricePaysTheListPrice) {
    // A member price of 0 counts as none: the chicken falls back to 38, and the rate still
    // applies, 88 x 0.9 = 79.20.
    db.Update("sp", chicken, {{"hyjia", 0}});
    PayBill(dm, Lunch(table1), {.hy_id = member});
    EXPECT_EQ(Last("xs").Number("ysjine"), 79.2);
    // Without a kind of card there is neither a rate nor points.
    db.Update("hy", member, {{"cardkindno", 0}});
    PayBill(dm, Lunch(table1), {.hy_id = member});
    EXPECT_THAT(Last("xs"), HasFields(Row{{"ysjine", 88}, {"jifen", 0}}));
}

TEST_P(Payments, PayingAReversedBillAgainFirstUndoesTheEarlierPayment) {
    GiveRebates(dm);
    const Paying all_from_the_card = {.hy_id = member, .tender = {{.DianZiQuan = 8.4, .chuzhika = 60}}};
    const int bill = Lunch(table1);
    const int record = PayBill(dm, bill, all_from_the_card);
    // Reversal by itself leaves the account alone: 100 - 60, 30 - 8.40 + 5 and 50 + 4 stay as the
    // payment left them.
    ReverseCheckoutOf(dm, bill);
    EXPECT_EQ(Account(member), (Figures{40, 26.6, 54}));

    // The 60 are there only because they come back first.
    EXPECT_EQ(PayBill(dm, bill, all_from_the_card), record);
    EXPECT_EQ(Account(member), (Figures{40, 26.6, 54}));
    // The first rebate, its withdrawal when the earlier payment is undone, and the rebate of the
    // new payment.
    EXPECT_EQ(Texts(All("hychongmoney"), "czmoney"), QStringList({"5", "-5", "5"}));

    ReverseCheckoutOf(dm, bill);
    // Called twice on purpose: the second call finds no earlier payment and must not credit the
    // member again.
    DiscardEarlierPayment(dm, bill);
    DiscardEarlierPayment(dm, bill);
    EXPECT_EQ(Account(member), (Figures{100, 30, 50}));
    EXPECT_EQ(db.Get("hy", member).Number("totalScore"), 50);
    EXPECT_EQ(Count("gscc"), 0);
}

TEST_P(Payments, ARebateThatWasNeverCreditedIsNotTakenBack) {
    const int bill = Lunch(table1);
    // Writes a rebate into the record although no rebates are switched on, so hychongmoney holds
    // no credit for it. Undoing the payment must leave the e-coupons at 30 instead of taking 10
    // away.
    db.Update("gscc", PayBill(dm, bill, {.hy_id = member}), {{"fanquan", 10}});
    ReverseCheckoutOf(dm, bill);
    PayBill(dm, bill);
    EXPECT_EQ(Account(member), (Figures{100, 30, 54}));
}

TEST_P(Payments, TwoTillsChargeOnceAndNoDishGoesUnpaid) {
    Tdm& other = AddTill().dm;
    // Takes the bill and the member as the other till sees them at this moment. What changes
    // afterwards is unknown to the returned checkout until commit compares it with the database.
    const auto loaded = [&](int bill) {
        Checkout checkout = Checkout::OfTable(other, bill);
        checkout.LoadMember(other, member);
        return checkout;
    };
    const auto commit = [&](const Checkout& checkout) {
        CommitCheckout(other, checkout, PendingPayment::MemberCard(checkout));
    };

    const int first = Lunch(table1);
    const int second = Lunch(table2);
    const Checkout same_bill = loaded(first);
    const Checkout same_card = loaded(second);
    // Takes 68.40 and leaves 31.60 on the card. The other till still believes in 100, so its
    // second bill has to be refused on the current balance.
    PayBill(dm, first, {.hy_id = member, .by_member_card = true});
    EXPECT_REFUSED(commit(same_bill), "操作失败");
    EXPECT_REFUSED(commit(same_card), "储值卡金额不足");
    ReverseCheckoutOf(dm, first);
    // The bill is open again, yet a checkout loaded before the first payment is still out of date.
    EXPECT_REFUSED(commit(same_bill), "操作失败");
    EXPECT_EQ(Account(member)[0], 31.6);

    // Enough money for both bills, so the refusals below can come from nothing but the changed
    // bill.
    db.Update("hy", member, {{"ye", 500}});
    const Checkout before_the_beer = loaded(second);
    Order(second, beer);
    EXPECT_REFUSED(commit(before_the_beer), "操作失败");
    const Checkout before_the_merge = loaded(second);
    Merge({second, Lunch(table3)});
    EXPECT_REFUSED(commit(before_the_merge), "操作失败");
    // The one record is that of the first bill; none of the refused commits left another.
    EXPECT_EQ(Count("gscc"), 1);

    const Checkout before_serving = loaded(second);
    // Serving and kitchen printing change no price or quantity, so a checkout loaded earlier may
    // still be paid.
    db.ExecSql("update xsc set zt = ?, isprint = 0", {line_state::kOnTable});
    commit(before_serving);
}

// The kitchen tickets that no till has in hand are given up with the payment; one that a till has claimed
// to print stays with that till, or, should it have died at it, in the hold list.
TEST_P(Payments, ALineThatAnotherTillIsPrintingKeepsWhatItOwes) {
    dm.Settings1.FenChuDaYin = true;
    // With the printer broken, both lines still owe their kitchen ticket when the bill is paid.
    printers.broken = {"热菜"};
    const int bill = Seat(table1);
    const int chicken_line = Order(bill, chicken);
    const int fish_line = Order(bill, fish);
    EXPECT_REFUSED(kitchen.Flush(), "热菜没有收到");
    Tdm& other = AddTill().dm;
    other.Settings1 = dm.Settings1;
    // The other till claims the fish, which moves it to kPrinting. The chicken is claimed by
    // nobody, so the payment can clear it to kNone.
    ClaimLines(other, {{fish_line, kitchen_due::kListed}});

    PayBill(dm, bill);
    EXPECT_EQ(db.Get("xsc", chicken_line).Int("isprint"), kitchen_due::kNone);
    EXPECT_EQ(db.Get("xsc", fish_line).Int("isprint"), kitchen_due::kPrinting);
    EXPECT_EQ(Ints(All("xsc_dy"), "xsc_id"), QList{fish_line});
}

TEST_P(Payments, TheBackOfficeMayChangeTheMenuWhileABillIsOpenInTheCheckout) {
    const int bill = Lunch(table1);
    Order(bill, fish);
    Checkout checkout = Checkout::OfTable(dm, bill);
    checkout.LoadMember(dm, member);
    Tdm& office = AddTill().dm;
    // None of these changes touches the bill's own rows. The checkout must keep the prices it was
    // loaded with and ignore the new minimum of 500, where an added dish would make the commit
    // fail.
    office.db.Update("sp", chicken,
                     {{"danjia", 40}, {"hyjia", 30}, {"zbianhao", "00099"}, {"spfl_id", cold}});
    office.db.Update("yg", waiter, {{"ticheng", 20}});
    office.db.Update("zy", table1, {{"zdxf", 500}});

    // 2 x 32 x 0.9 + 12 x 0.9 + 88 x 0.9, as the window showed it
    CommitCheckout(dm, checkout, PendingPayment::Cash(checkout, 150));
    EXPECT_THAT(db.Get("xs", bill), HasFields(Row{{"djzt", 1}, {"xfjine", 176}, {"ssjine", 147.6}}));
    EXPECT_THAT(All("xsc")[0], HasFields(Row{{"danjia", 32}, {"ydanjia", 38}}));
    EXPECT_THAT(Last("gscc"), HasFields(Row{{"xianjin", 150}, {"zljine", 2.4}}));
}

TEST_P(Payments, AFailureAtAnyStepLeavesNothingBehind) {
    GiveRebates(dm);
    dm.ini.Write("SMSInfo", "xf", 1);
    // The room has a minimum charge, so the commit also has to insert a top-up line. Rebates and
    // messages are switched on for the same reason: each statement in the list below has to occur.
    Checkout checkout = Checkout::OfTable(dm, Lunch(room));
    checkout.LoadMember(dm, member);
    const auto everything = [&] {
        return All("xs") + All("xsc") + All("gscc") + All("hy") + All("hychongmoney") + All("zy");
    };
    const Rows before = everything();
    // The trailing spaces matter: "update xs " must not match an update of xsc, nor "update hy "
    // one of another table whose name begins with hy.
    for (const char* step : {"insert into gscc", "update xs ", "insert into xsc", "update hy ",
                             "insert into hychongmoney", "update zy", "insert into sendSMS"}) {
        till.FailAt(step);
        // The same checkout is used again in each round, which works because a failed commit is
        // rolled back completely. A later step failing also has to undo the earlier ones.
        EXPECT_REFUSED(CommitCheckout(dm, checkout, PendingPayment::Cash(checkout, 300)), "操作失败") << step;
        EXPECT_EQ(everything(), before) << step;
    }
}

TEST_P(Payments, AMergedBillIsPaidAndReversedAsOneAndSparesNewGuests) {
    const int in_room = Lunch(room, 100);
    const int left_early = Lunch(table1, 50);
    const int merged = Merge({in_room, left_early});
    // These guests have gone and their table is free for others, though their bill stays part of
    // the merged one.
    db.Update("xs", left_early, {{"jssj", now}});
    db.Update("zy", table1, {{"zhuangtai", table_state::kFree}, {"zdh", 0}, {"hbzdh", 0}});
    const int new_guests = Seat(table1);

    // Fee 20, the room's minimum of 200, and 88.
    const int record = PayBill(dm, in_room);
    // 20 + 200 + 88 = 308. Both deposits count, 100 + 50, which leaves 158 to pay.
    EXPECT_THAT(
        db.Get("union", merged),
        HasFields(Row{{"djzt", 1}, {"ysjine", 308}, {"yufjine", 150}, {"zfjine", 158}, {"gscc_id", record}}));
    // The fee does not count towards the minimum, so the room's dishes of 88 are topped up by 112.
    EXPECT_THAT(
        Last("xsc"),
        HasFields(Row{{"xs_id", in_room}, {"sp_id", -2}, {"jine", 112}, {"sp_mingcheng", "最低消费补差额"}}));
    EXPECT_EQ(Ints(All("xs"), "gscc_id"), QList({record, record, 0}));
    EXPECT_EQ(db.Get("zy", table1).Int("zdh"), new_guests);

    // Reopening would put the merged bill back on table1, where the new guests are sitting. It
    // becomes possible once they have paid.
    EXPECT_REFUSED(ReverseCheckoutOf(dm, in_room), "当前台位不为空，不能进行反结账");
    PayBill(dm, new_guests);
    ReverseCheckoutOf(dm, in_room);
    // The union keeps the record's id while the bills hold it negated: they are open again, but
    // the payment to undo can still be found.
    EXPECT_THAT(db.Get("union", merged), HasFields(Row{{"djzt", 0}, {"gscc_id", record}}));
    EXPECT_THAT(db.Get("xs", left_early),
                HasFields(Row{{"djzt", 0}, {"gscc_id", -record}, {"jssj", UnsetTime()}}));
    EXPECT_THAT(db.Get("zy", table1),
                HasFields(Row{{"zhuangtai", "开单"}, {"zdh", left_early}, {"hbzdh", merged}, {"rs", 2}}));

    // Two fish bring the room to 88 + 176 = 264, above its minimum, so the stored top-up has to
    // go: 264 + 20 + 88 = 372.
    Order(in_room, fish, 2);
    // Paying through either bill settles the whole union, and into the same record.
    EXPECT_EQ(PayBill(dm, left_early), record);
    EXPECT_EQ(db.Get("union", merged).Number("ysjine"), 372);
    EXPECT_EQ(Count("xsc", "sp_id = -2"), 0);
    EXPECT_EQ(Count("zy", "zdh <> 0"), 0);
}

TEST_P(Payments, ReversalIsRefusedWhereItWouldSpoilTheBooks) {
    const int bill = Lunch(table1);
    const WholeBill key = {bill};
    const int record = PayBill(dm, bill);
    // The bill was paid outright, so the reversal meant for bills on account refuses it.
    EXPECT_REFUSED(ReverseCreditBill(dm, key), "操作失败");
    struct Case {
        const char* table;
        int id;
        Row change;
        const char* refusal;
    };
    for (const Case& c : {Case{"gscc", record, {{"portName", "二楼"}}, "请在指定的端口进行反结账操作"},
                          Case{"gscc", record, {{"portName_bh", kTakeaway}}, "外卖商品不能进行反结账"},
                          Case{"gscc", record, {{"isUpload", 7}}, "操作失败"},
                          Case{"xsc", Last("xsc").Id(), {{"ispandian", 1}}, "已经进行过原材料库存盘点"},
                          Case{"zy", table1, {{"zhuangtai", "清理"}}, "当前台位不为空"}}) {
        // Saves just the columns the case changes and puts them back after the refusal, so that
        // each case meets one obstacle alone.
        const Row before = db.Get(c.table, c.id).Only(c.change.Names());
        db.Update(c.table, c.id, c.change);
        EXPECT_REFUSED(ReverseSettledBill(dm, key), c.refusal);
        db.Update(c.table, c.id, before);
    }

    // A payment from the handheld till may be reversed here, unlike the one from another named
    // till above.
    db.Update("gscc", record, {{"portName", kHandheldTill}});
    till.FailAt("update zy");
    // The failure comes at the table, and the bill must still point at its record with the sign
    // unchanged.
    EXPECT_REFUSED(ReverseSettledBill(dm, key), "操作失败");
    EXPECT_TRUE(QFile::exists(dm.Path("Log/System.log")));
    EXPECT_EQ(db.Get("xs", bill).Int("gscc_id"), record);
    ReverseSettledBill(dm, key);
    // The second till finds the bill already reopened; a repeated reversal must not go through.
    EXPECT_REFUSED(ReverseSettledBill(AddTill().dm, key), "操作失败");
    EXPECT_EQ(Last("record").Text("content"), "反结账，房间名称：001");
    EXPECT_THAT(Last("SysLog"), HasFields(Row{{"ActionName", "反结账"}, {"Memo", "001"}}));
}

TEST_P(Payments, ReceiptsMergeDishesAndLeaveOutReturns) {
    dm.Settings1.isqiantai = dm.Settings1.PrintDetail = true;
    dm.Settings1.qiantaiPrint = "前台";
    dm.Settings1.qiantaifs = 2;
    AddTable("1010", "别的厅", rooms);
    const int bill = Lunch(room);
    // Merged with the cucumber of the lunch into one receipt line, 1.5 x 12 = 18.
    Order(bill, cucumber, 0.5);
    Order(bill, set_meal);
    const int too_late = Order(bill, fish);
    KitchenQueue nothing_pending(dm);
    // The fish stays in the bill as a return, which the receipt has to leave out.
    ReturnDish(dm, nothing_pending, too_late, 1, "上慢了");

    // 76 + 18 + 60 = 154, topped up by 46, and the fee.
    PrePrintBill(dm, bill);
    // The two copies set in qiantaifs are for the paid receipt; the pre-print comes out once.
    EXPECT_EQ(printers.jobs.last().copies, 1);
    EXPECT_THAT(printers.jobs.last().Text(),
                AllOf(Has("结账单预打印"), Has("拍黄瓜 1.5份 12 18.00"), Has("46 46.00"),
                      Has("消费合计 220.00"), Has("应收 220.00"), Not(Has("鲈鱼")), Not(Has("--"))));
    // The top-up of 46 was worked out for the paper alone. Storing it would leave a wrong line
    // behind if more dishes were ordered.
    EXPECT_EQ(Count("xsc", "sp_id = -2"), 0);

    // The member's dishes cost 57.60 + 16.20 + 54, topped up by 72.20, and the fee 18.
    PayBill(dm, bill, {.hy_id = member, .tender = {{.xianjin = 150, .DianZiQuan = 30, .chuzhika = 50}}});
    for (const int layout : {0, 1, 2}) {
        dm.Settings1.ZhangDanYangShi = layout;
        PrintPaidReceipt(dm, {bill});
        const TestPrinters::Job job = printers.jobs.last();
        job.Screenshot();
        EXPECT_EQ(job.printer, "前台");
        EXPECT_EQ(job.copies, 2);
        EXPECT_THAT(job.Text(), AllOf(Has("好味居"), Has("--啤酒"), Has("246.20"), Has("28.20"),
                                      Has("218.00"), Has("150.00"), Has("8001")));
    }

    const Report reprint = ReprintReceipt(dm, {bill});
    EXPECT_THAT(reprint.variables, HasFields(Row{{"台位名称", "牡丹厅"},
                                                 {"原始总金额", 246.2},
                                                 {"实收", 218},
                                                 {"找零金额", 12},
                                                 {"电子券收款", 30},
                                                 {"余额", 50},
                                                 {"负责员工", "小王"}}));
    // Five rows remain: the cucumbers are one row of 1.5, and neither the returned fish nor the
    // dishes inside the set meal have one.
    EXPECT_EQ(Texts(reprint.datasets[kMainDataset], "shuliang"), QStringList({"1", "2", "1.5", "1", "1"}));
}

}  // namespace
}  // namespace mensaro
