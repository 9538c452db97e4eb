/*
 * Drives the document, partner and payment windows as a user would, by clicking, typing and
 * reading grids, printouts and messages. The editors share one course: choose a partner and an
 * employee, add lines, then settle the due and paid amounts. The lists then filter, print and
 * delete what was booked. Several tests make one database statement fail and repeat the same
 * click, which shows that a failure neither loses the user's input nor leaves half a booking
 * behind.
 */
#include <QMessageBox>

#include "stock/documents/ui/document_editor.h"
#include "stock/documents/ui/document_list.h"
#include "stock/documents/ui/partner_list.h"
#include "stock/documents/ui/payment_list.h"
#include "stock/goods/warehouses.h"
#include "storeroom.h"

namespace mensaro::storeroom {
namespace {

using testing::AllOf;

class DocumentWindows : public Windows {
protected:
    // Works from an editor as well as from a list, as both have a choose_partner button; the
    // double click picks the partner and closes the picker.
    void ChoosePartner(const QString& name) {
        Click("choose_partner");
        DoubleClickItem("grid", name);
    }

    // Enters two of the item at its proposed price, pays 1, and returns the printout.
    template <class Editor>
    QString EnterAndPrint(const QString& partner, const QString& add, const QString& item) {
        Open<Editor>(dm);
        ChoosePartner(partner);
        Choose("yg_id", "王芳");
        Click(add);
        ClickItem("offered", item);
        Type("shuliang", "2");
        // Return takes the item over as a line, and saving then leads back to the editor, where
        // the paid amount is typed.
        Press(Qt::Key_Return);
        Screenshot();
        Click("保存");
        Type("paid", "1");
        SetChecked("chkprint", true);
        Screenshot();
        Click("确定");
        const QString printed = PrintPreview(printers);
        // Closes the editor after the preview has been read, so that the next kind opens on its
        // own.
        Click("取消");
        return printed;
    }
    QString Print(const QString& item) {
        RunFromMenu("打印", item);
        return PrintPreview(printers);
    }
};

TEST_F(DocumentWindows, EveryKindIsEnteredAndPrinted) {
    // Two bottles at the proposed 3.00 come to 6.00; with 1 paid, 5.00 stays owing.
    const auto beer = AllOf(Has("青岛啤酒 瓶 3.00 2 6.00 吧台"), Has("欠款金额：5.00"));
    EXPECT_THAT(EnterAndPrint<Tjh_frm>("顺发商行", "增加商品", "青岛啤酒"),
                AllOf(beer, Has("JH2603180001"), Has("解放路18号")));
    EXPECT_THAT(EnterAndPrint<Tjhth_frm>("顺发商行", "增加商品", "青岛啤酒"), AllOf(beer, Has("进货退货单")));
    EXPECT_THAT(EnterAndPrint<Tkhxs_frm>("李记小馆", "添加", "青岛啤酒"),
                AllOf(beer, Has("销售单"), Has("李记小馆")));
    EXPECT_THAT(EnterAndPrint<Tkhth_frm>("李记小馆", "添加", "青岛啤酒"), AllOf(beer, Has("客户退货单")));
    // Two kilos of rice at 6.00 come to 12.00, less 1 paid. Raw materials print without a
    // warehouse.
    const auto rice = AllOf(Has("大米 公斤 6.00 2 12.00"), Has("欠款金额：11.00"));
    EXPECT_THAT(EnterAndPrint<Tjh_ycl_frm>("顺发商行", "添加", "大米"), AllOf(rice, Has("原材料进货单")));
    EXPECT_THAT(EnterAndPrint<Tth_ycl_frm>("顺发商行", "添加", "大米"), AllOf(rice, Has("原材料退货单")));
    // Both purchase windows keep a flag in the ini under their own name, which must be set after
    // printing was ticked.
    EXPECT_TRUE(dm.ini.ReadBool("jh_frm", "jh_frm") && dm.ini.ReadBool("jh_ycl_frm", "jh_ycl_frm"));
}

TEST_F(DocumentWindows, TypedAmountsStandUntilTheLinesChangeAndSurviveAFailure) {
    Open<Tjh_frm>(dm);
    // The checks run in a fixed order, partner, employee, lines, so each message shows that the
    // one before it was satisfied.
    Refused("确定", "请填写供货商信息");
    ChoosePartner("顺发商行");
    Refused("确定", "请填写员工信息");
    Choose("yg_id", "王芳");
    Refused("确定", "请添加商品信息");
    Click("增加商品");
    Type("shuliang", "-1");
    EXPECT_EQ(Text("shuliang"), "1");  // a sign cannot be typed
    Type("shuliang", "10");
    Press(Qt::Key_F3);
    Click("保存");
    // The lines come to 10 × 3.00 = 30. Typing a due amount of 28 carries the paid amount along
    // until that is typed itself.
    Type("due", "28");
    EXPECT_EQ(Text("paid"), "28");
    Type("paid", "20");

    // The item window is opened again but cancelled, so the cola never becomes a line and the
    // typed 28 and 20 must stand.
    ClickItem("grid", "青岛啤酒");
    Click("增加商品");
    Refused("采购(F3)", "已经添加过该商品，不能重复添加");
    Refused("删除", "不能删除上次的添加记录");
    DoubleClickItem("offered", "可乐");
    Click("取消");
    // The failure hits the insert of the lines, and the second click on the same, untouched input
    // goes through.
    till.FailAt("insert into jhc");
    Refused("确定", "数据库错误");
    Click("确定");
    // 30 - 28 = 2 is the discount and 28 - 20 = 8 stays owing.
    EXPECT_THAT(
        Last("jh"),
        HasFields(Row{{"zjine", 30}, {"yfjine", 28}, {"sfjine", 20}, {"curqkjine", 8}, {"curyhjine", 2}}));
    // The failed attempt used up no number, so the emptied editor proposes the second of the day.
    EXPECT_EQ(Text("zbianhao"), "JH2603180002");
    EXPECT_TRUE(Grid().IsEmpty());
    Click("打印设计");
    EXPECT_NE(TopName(), "jh_frm");
}

TEST_F(DocumentWindows, NoLineIsLeftWithoutAWarehouse) {
    Open<Tjh_frm>(dm);
    Click("增加商品");
    Press(Qt::Key_F3);
    Click("保存");
    // The warehouse disappears while an unsaved line still refers to it; changing that line then
    // demands another one.
    DeleteWarehouse(dm, kBar);
    Click("修改商品");
    Type("danjia", "4.5");
    Refused("确定", "请选择仓库");
    Choose("ck_id", "酒窖");
    Screenshot();
    Click("确定");
    EXPECT_EQ(Cells("ckmc"), QStringList{"酒窖"});
    // The line has the default quantity of 1, so the new price is also the amount due.
    EXPECT_EQ(Text("due"), "4.5");
    Click("删除商品");
    // With the bar and the cellar both gone there is nowhere to put goods, and adding is refused
    // at once.
    DeleteWarehouse(dm, kCellar);
    Refused("增加商品", "请先添加仓库信息");
}

TEST_F(DocumentWindows, ThePurchaseListFollowsTheKeyboardPrintsAndDeletes) {
    Book(dm, GoodsPurchases().forth, 6, 150);
    // The return gets a later time than the purchase and stands below it in the list, where the
    // Down key reaches it further on.
    SetNow("2026-03-18 15:00:00");
    Book(dm, GoodsPurchases().back, 1, 25);
    Open<Tjh_ck_frm>(dm);
    Screenshot();
    EXPECT_EQ(Cells("first_ghsmc", "summary"), QStringList({"顺发商行", ""}));
    // Returns count as negative: 6 - 1 = 5 bottles and 150 - 25 = 125.00. The list opens on the
    // month up to today.
    EXPECT_THAT(Print("打印汇总信息"), AllOf(Has("合计 5 125.00"), Has("2026-03-01 至 2026-03-18")));
    EXPECT_THAT(Print("打印单据列表"), Has("GSTH2603180001 退货 顺发商行 王芳 -1 -25.00"));
    EXPECT_THAT(Print("打印明细列表"), Has("青岛啤酒 瓶 25.00 6 150.00 吧台"));

    SelectTab("单据列表");
    ClickItem("documents", "JH2603180001");
    Press(Qt::Key_Down);
    // The lines shown follow the keyboard to the return. Here its quantity is positive, while the
    // printed document list has -1.
    EXPECT_EQ(Cells("shuliang", "current_lines"), QStringList{"1"});
    Screenshot("_documents");
    EXPECT_THAT(Print("打印单据信息"), AllOf(Has("GSTH2603180001"), Has("应收金额：25.00")));
    RunFromPopup("documents", "删除");
    // The current document was the return, so the purchase's full 150.00 is left.
    EXPECT_EQ(Cells("jine", "summary"), QStringList{"150.00"});

    till.Deny({Right::DeletePurchase});
    RunFromPopup("documents", "删除");
    ExpectMessage("您没有操作该功能的权限");
    RunFromMenu("时间段", "显示昨天");
    // An empty period must clear the lines as well as the documents, or those of the last document
    // would linger.
    EXPECT_TRUE(Grid("documents").IsEmpty() && Grid("current_lines").IsEmpty());
}

TEST_F(DocumentWindows, SalesAndRawMaterialsHaveTheSameList) {
    Book(dm, CustomerSales().forth);
    Open<Tkhxs_ck_frm>(dm);
    Screenshot();
    EXPECT_THAT(Print("打印单据列表"), Has("XS2603180001 销售 李记小馆"));
    EXPECT_THAT(Print("打印明细列表"), Has("李记小馆 青岛啤酒"));
    Press(Qt::Key_Escape);

    Book(dm, MaterialPurchases().forth);
    Book(dm, MaterialPurchases().back, 1, 25);
    Open<Tycljh_ck_frm>(dm);
    Screenshot();
    // The purchase of 4 for 100 less the return of 1 for 25 gives 3 and 75.00.
    EXPECT_THAT(Print("打印单据列表"), AllOf(Has("合计 3 75.00"), Has("2026-03-01 至 2026-03-18")));
    EXPECT_THAT(Print("打印明细列表"), Has("五花肉 公斤 25.00 -1 -25.00"));
    ChoosePartner("顺发商行");
    Choose("leixing", "退货");
    Type("search", "肉");
    Press(Qt::Key_Return);
    till.FailAt("delete from yclth ");
    RunFromPopup("documents", "删除");
    ExpectMessage("删除失败");
    // The failed deletion left the return in place and current, so the same command can be
    // repeated.
    RunFromPopup("documents", "删除");
    EXPECT_TRUE(Grid("documents").IsEmpty());
    // Only the return was deleted: the opening 8 plus the 4 purchased make 12.
    EXPECT_EQ(Last("yclkc").Number("shuliang"), 12);
}

TEST_F(DocumentWindows, SuppliersAndCustomersAreKept) {
    Open<Tghs_frm>(dm, ListUse::Edit);
    Click("新增");
    Refused("确定", "供货商名称必须填写");
    Type("mingcheng", "海鲜市场");
    // Letters in an amount are no error; the supplier is saved with 0.
    Type("yfjine", "abc");
    Screenshot();
    Click("确定");
    DoubleClickItem("grid", "海鲜市场");
    Screenshot();
    Click("删除");
    Answer("是否删除", true);
    // Deleting sets sfsc and keeps the row, which is why it can still be read here. The pinyin
    // holds the initials of the name.
    EXPECT_THAT(Last("ghs"), HasFields(Row{{"pinyin", "hxsc"}, {"yfjine", 0}, {"sfsc", 1}}));
    till.Deny({Right::ModifySupplier, Right::DeleteSupplier});
    Refused("修改", "您没有操作该功能的权限");
    Press(Qt::Key_Escape);

    Open<Tkh_frm>(dm, ListUse::Edit);
    // The rights denied above concern suppliers, so a customer can still be changed.
    Click("修改");
    Type("ysjine", "12.5");
    Screenshot();
    Click("确定");
    Screenshot();
    EXPECT_EQ(Cells("ysjine"), QStringList{"12.50"});
}

TEST_F(DocumentWindows, TheCustomerPickerOfASaleAsksAndGivesUpAsItShould) {
    Open<Tkhxs_frm>(dm);
    EXPECT_THAT(Labels(), testing::Contains(Has("客  户：")));
    Click("choose_partner");
    Click("删除");
    EXPECT_EQ(qobject_cast<QMessageBox*>(Top())->text(), "是否删除\n");
    Answer("是否删除", true);
    EXPECT_TRUE(Grid().IsEmpty());
    // A double click on the empty grid closes the picker without a customer, and the sale's field
    // must stay blank.
    DoubleClickAt(Grid().View()->viewport(), {40, 40});
    EXPECT_EQ(TopName(), "khxs_frm");
    EXPECT_EQ(Text("edtghs"), "");

    Click("choose_partner");
    Click("新增");
    EXPECT_THAT(Labels(), testing::Contains(Has("客  户：")));
    Type("mingcheng", "王记面馆");
    Click("确定");
    DoubleClickItem("grid", "王记面馆");
    EXPECT_EQ(Text("edtghs"), "王记面馆");
}

TEST_F(DocumentWindows, APaymentIsEnteredLoggedAndDeleted) {
    Book(dm, GoodsPurchases().forth);
    Open<Tghs_frm>(dm, ListUse::Edit);
    RunFromMenu("更多", "原材料退货收款");
    Refused("确定", "请填写员工信息");
    Choose("yg_id", "王芳");
    Screenshot();
    // Nothing was bought or returned as raw material, so there is no document to settle, and
    // nothing may be logged either.
    Refused("确定", "不能增加 没有的单据 的还款项目");
    EXPECT_EQ(Count("record"), 0);

    RunFromMenu("更多", "商品进货还款");
    Choose("yg_id", "王芳");
    EditCell("grid", 0, "hkjine", "120");
    Screenshot();
    Refused("确定", "还款金额不能大于应付金额");
    // Ticking iswc settles the document in full: of the 100 owed, 90 is paid and the remaining 10
    // becomes a discount.
    ClickCell("grid", 0, "iswc");
    EditCell("grid", 0, "hkjine", "90");
    EXPECT_EQ(Cells("hkyhjine"), QStringList{"10.00"});
    // The space at the end keeps the failure to jhhk; without it the text would also fit jhhkz.
    till.FailAt("insert into jhhk ");
    Refused("确定", "结账失败");
    // Success is announced by a message too, so the same helper serves for it.
    Refused("确定", "结账成功");
    EXPECT_EQ(Cells("yfjine"), QStringList{"0.00"});
    // One entry for two attempts: the failed one was not logged.
    EXPECT_EQ(Texts(All("record"), "content"), QStringList{"商品进货还款 "});
    Press(Qt::Key_Escape);

    // Sets the test clock to the time stored with the payment, so that the lists opened next cover
    // it.
    now = Last("jhhkz").Time("riqi");
    Open<Tycljhhk_ck_frm>(dm);
    Screenshot();
    Press(Qt::Key_Escape);
    Open<Tspjhhk_ck_frm>(dm);
    EXPECT_EQ(Cells("zbianhao", "shares"), QStringList{"JH2603180001"});
    Screenshot();
    till.FailAt("delete from jhhkz");
    RunFromPopup("payments", "删除");
    ExpectMessage("数据库错误");
    RunFromPopup("payments", "删除");
    EXPECT_TRUE(Grid("shares").IsEmpty());
    // Taking the payment back restores the whole 100, the discount of 10 included.
    EXPECT_EQ(Last("ghs").Number("yfjine"), 100);
}

}  // namespace
}  // namespace mensaro::storeroom
