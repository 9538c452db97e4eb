/*
 * Checks the two lists of closed bills, one for bills on account and one for paid bills, through
 * the windows a cashier uses. Bills are made and settled directly in the data layer under a clock
 * set by SetNow, because the lists filter by date and by shift. The windows then settle, reverse,
 * reprint or delete them, and the database shows whether the action took full effect or none.
 */
#include "cash_desk.h"
#include "checkout/closed/ui/closed_bill_lists.h"

namespace mensaro {
namespace {

class ClosedBills : public CashDeskWindowTest {};
ON_BOTH_ENGINES(ClosedBills);

TEST_P(ClosedBills, CreditBillsAreFoundSettledAndReversed) {
    const Paying on_account = {.mode = CheckoutMode::OnAccount};
    SetNow("2026-03-17 19:00:00");
    PayBill(dm, Lunch(table1), on_account);
    SetNow("2026-03-18 12:00:00");
    const int merged = Lunch(table1);
    Merge({merged, Lunch(table2)});
    PayBill(dm, merged, on_account);
    SetNow("2026-03-18 13:00:00");
    const int single = Lunch(table3);
    PayBill(dm, single, {.mode = CheckoutMode::OnAccount, .hy_id = member});

    Open<Tgzd_frm>(dm, BillListUse::Work);
    // The list opens on the 18th alone, newest bill first, and a merged bill is one row that names
    // both tables.
    EXPECT_EQ(Cells("zy_mingcheng"), QStringList({"003", "001,002"}));
    ClickItem("grid", "001,002");
    // Two lunches of two dishes.
    EXPECT_EQ(Cells("jine", "lines").size(), 4);
    Screenshot();
    ClickItem("tvHY", "张三");
    EXPECT_EQ(Cells("ysjine"), QStringList{"68.40"});
    Click("结账");
    // A bill that is already on account cannot be put there again.
    EXPECT_FALSE(Shows("挂账离店"));
    EXPECT_EQ(Text("edtzfjine"), "68.4");
    Click("现金结账");
    EXPECT_EQ(db.Get("xs", single).Int("djzt"), 1);

    SetTime("from", "2026-03-17");
    Click("查询");
    // Table 003 was settled above and has left the list, while the earlier date brings in 001.
    EXPECT_EQ(Cells("zy_mingcheng"), QStringList({"001,002", "001"}));
    Type("edtsearch", "001,002");
    Press(Qt::Key_Return);
    EXPECT_EQ(Cells("zy_mingcheng"), QStringList{"001,002"});
    Protect(protection::kReverseCheckout);
    Click("反结账");
    Answer("是否确定进行反结账操作？", true);
    // Cancelling the password has to leave the tables free, even though the question was answered
    // with Yes.
    Click("取消");
    EXPECT_EQ(Count("zy", "zdh <> 0"), 0);
    Click("反结账");
    Answer("是否确定进行反结账操作？", true);
    EnterPassword("8888");
    // Reversing a merged bill occupies both of its tables again.
    EXPECT_EQ(Count("zy", "zdh <> 0"), 2);
    EXPECT_EQ(TopName(), "");
    EXPECT_EQ(till.commands_run, QList{Command::BroadcastRefresh});
}

TEST_P(ClosedBills, TheShiftsBillsAreReprintedAndReversed) {
    PayBill(dm, Lunch(table3));
    HandOverShift(dm);
    PayBill(dm, Lunch(table2));
    SetNow("2026-03-19 12:00:00");
    const int bill = Lunch(table1);
    PayBill(dm, bill, {.hy_id = member, .by_member_card = true});

    Open<Tjzd_frm>(dm, BillListUse::Work);
    EXPECT_EQ(Cells("zy_mingcheng"), QStringList{"001"});
    Click("全部");
    // The button adds the earlier bill of this shift. Table 003 stays out, because its shift has
    // been handed over.
    EXPECT_EQ(Cells("zy_mingcheng"), QStringList({"001", "002"}));
    Screenshot();
    OpenPopup("grid");
    ChooseMenu("删除外卖单据");
    ExpectMessage("请选择是外卖结账的台位进行删除");
    ClickItem("grid", "001");
    OpenPopup("grid");
    ChooseMenu("打印");
    // 100 on the card less 68.40.
    EXPECT_THAT(PrintPreview(printers), AllOf(Has("储值卡 68.40"), Has("卡内余额 31.60")));

    // Another till is quicker.
    Click("反结账");
    // Runs while the question is still open. Behind it the bill is reversed and put on account, so
    // Yes meets a bill in another state than the one listed and has to fail.
    ReverseCheckoutOf(dm, bill);
    PayBill(dm, bill, {.mode = CheckoutMode::OnAccount});
    Answer("是否确定进行反结账操作？", true);
    ExpectMessage("操作失败");

    ClickItem("grid", "002");
    Click("反结账");
    Answer("是否确定进行反结账操作？", true);
    EXPECT_EQ(db.Get("zy", table2).Text("zhuangtai"), "开单");
    EXPECT_EQ(TopName(), "");
}

TEST_P(ClosedBills, DeletingATakeawayGivesBackItsOwnStockAndLimits) {
    LimitToday(chicken, 10);
    const int sets_bill = Takeaway(set_meal, 2);
    const int line = Last("xsc").Id();
    // This row carries the line's number in xs_id but is of another kind. Deleting by the number
    // alone would take it along.
    db.Insert("kclist", {{"kc_id", 1}, {"shuliang", 1}, {"xs_id", line}, {"leixing", "客户销售"}});
    SetNow("2026-03-18 13:00:00");
    Takeaway(beer, 3);

    Open<Tjzd_frm>(dm, BillListUse::Work);
    // Moves from the beer, the newer takeaway, to the set meals.
    Press(Qt::Key_Down);
    const auto delete_current = [&] {
        OpenPopup("grid");
        ChooseMenu("删除外卖单据");
        Answer("是否删除？", true);
    };
    till.FailAt("delete from gscc");
    delete_current();
    ExpectMessage("删除失败");
    // The stock is unchanged, so a failure at one statement must leave no part of the deletion
    // behind.
    EXPECT_EQ(StockOf(beer), 9);
    delete_current();
    ExpectMessage("删除成功");
    EXPECT_FALSE(db.Find("xs", sets_bill));
    EXPECT_EQ(Texts(All("xsc"), "sp_mingcheng"), QStringList{"啤酒"});
    // The two set meals give back 4 beers, 9 + 4 = 13, while the 3 of the other takeaway stay
    // sold.
    EXPECT_EQ(StockOf(beer), 13);
    EXPECT_EQ(LimitOf(chicken), 10);
    EXPECT_EQ(Count("kclist", "leixing = '客户销售'"), 1);
    EXPECT_EQ(Count("xsc_dbmx"), 0);
    EXPECT_EQ(Count("gscc"), 1);

    // A takeaway that has been handed over can no longer be deleted.
    HandOverShift(dm);
    delete_current();
    ExpectMessage("删除失败");
}

TEST_P(ClosedBills, AViewerChangesNothingAndWorkNeedsRights) {
    Takeaway(beer, 1);
    Open<Tjzd_frm>(dm, BillListUse::ViewOnly);
    EXPECT_FALSE(Shows("反结账"));
    EXPECT_EQ(Top()->findChild<QMenu*>()->actions().size(), 1);
    Press(Qt::Key_Escape);

    till.Deny({Right::SettleCreditBill, Right::ReverseCreditBill});
    // No bill was put on account here, so the right is checked before a row is needed.
    Open<Tgzd_frm>(dm, BillListUse::Work);
    for (const char* button : {"结账", "反结账"}) {
        Click(button);
        ExpectMessage("您没有操作该功能的权限");
    }
}

}  // namespace
}  // namespace mensaro
