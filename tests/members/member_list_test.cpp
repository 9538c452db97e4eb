/*
 * Works through the member list and the dialogs reached from it: adding and changing members,
 * suspending cards, moving money, importing sheets and handing rows to print, files and text
 * messages. Most steps are checked twice, by the message or grid on the screen and by the row in
 * the database. Some tests change the database behind an open window to show that a booking goes
 * by the stored values. Import and reading run behind progress windows of their own, so those
 * tests wait for a window name or a counted label instead of assuming that a click has finished
 * its work.
 */
#include "members/ui/member_list.h"

#include <QDesktopServices>
#include <QProgressBar>
#include <QTextBrowser>

#include "core/setting_rows.h"
#include "members/accounts/ui/member_detail.h"
#include "members/member_fixture.h"
#include "members/money/top_up_rules.h"
#include "platform/files/pictures.h"
#include "platform/text/passwords.h"
#include "support/card_readers.h"
#include "support/crafted_xls.h"

namespace mensaro {
namespace {

class MemberList : public WithMembers<WindowTest> {
protected:
    void OpenList() { Open<Thy_frm>(dm, Thy_frm::Use::Maintain); }
    // Acts on the member current in the grid, so the row has to be selected beforehand.
    void Other(const QString& item) {
        Click("会员其它操作");
        ChooseMenu(item);
    }
    // Answers the password prompt that stands between a menu item and its dialog.
    void GivePassword(const QString& password) {
        Type("password", password);
        Click("确定");
    }
};

TEST_F(MemberList, AddsAMemberFromACardWithPasswordAndPhotoAndChangesThem) {
    InsertIcCard(dm, "000000000000123");
    QImage picture(300, 400, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    WriteFile(dm.Path("face.jpg"), ToJpeg(picture));
    OpenList();
    Click("新增");
    Click("确定");
    ExpectMessage("会员姓名为必填项");
    Click("读卡");
    Type("mingcheng", "王五");
    Choose("cardkindno", "金卡");
    Choose("zyid", "小周");
    // Only the first of the two password fields is filled, so the confirmation is refused. Both
    // are typed afterwards.
    Type("mm", "1234");
    Click("确定");
    ExpectMessage("密码和确认密码不一致，请从新填写密码");
    Type("mm", "1234");
    Type("suremm", "1234");
    Click("载入");
    ChooseFile(dm.Path("face.jpg"));
    Screenshot();
    Click("确定");
    // The list makes the member just added its current row, which is how the test learns the new
    // id.
    const int wang = Grid().Current()->Id();
    EXPECT_EQ(Cells("cardno").last(), "000000000000123");
    Screenshot();

    // Changes the employee's row between adding and modifying the member. The modify dialog must
    // still keep zyid on this employee when it saves, as checked below.
    db.Update("yg", adviser, {{"sfsc", 1}});
    Click("修改");
    Type("dianhua", "13900001111");
    Screenshot("-modify");
    Click("另存为");
    ChooseFile(dm.Path("copy.jpg"));
    // The photo comes back out at its full 300 by 400, so storing it has not scaled it down.
    EXPECT_EQ(QImage(dm.Path("copy.jpg")).size(), picture.size());
    Click("确定");
    EXPECT_EQ(Cells("dianhua").last(), "13900001111");
    // The modify dialog was confirmed without retyping the password, and that must leave the
    // stored one valid.
    EXPECT_TRUE(PasswordMatches("1234", Member(wang).Text("mm")));
    EXPECT_EQ(Member(wang).Int("zyid"), adviser);

    SuspendMemberCard(dm, wang, true);
    Open<Thy_detail_frm>(dm, wang);
    EXPECT_EQ(Text("state"), "该会员卡已经暂停使用");
    Screenshot();
    Click("查看原图");
    Press(Qt::Key_Escape);
    Click("关闭");

    DoubleClickItem("grid", "王五");
    // Emptying both fields removes the password, unlike leaving them alone in the earlier
    // modification. Clearing the photo must also remove its row from MyOle.
    Type("mm", "");
    Type("suremm", "");
    Click("清除");
    Click("确定");
    EXPECT_EQ(Member(wang).Text("mm"), "");
    EXPECT_EQ(Count("MyOle"), 0);
    Click("删除");
    EXPECT_EQ(Cells("mingcheng"), QStringList({"张三", "李四"}));
}

TEST_F(MemberList, ACardThatMustBeReadIsIssuedByKeyboardAlone) {
    InsertMifareCard(dm, "0000000000000042");
    dm.ini.Write("option", "wrcard", true);
    OpenList();
    Click("新增");
    // This Return has to read the card and leave the focus in the name field, because the text
    // typed next must end up in mingcheng.
    Press(Qt::Key_Return);
    TypeText("王五");
    // Return moves from field to field until the dialog saves and closes. The limit of 20 ends the
    // loop if the focus gets stuck, and the check below then fails instead of the test hanging.
    for (int presses = 0; presses < 20 && TopName() == "hy_add_frm"; ++presses) Press(Qt::Key_Return);
    EXPECT_THAT(Last("hy"), HasFields(Row{{"cardno", "0000000000000042"}, {"mingcheng", "王五"}}));
}

TEST_F(MemberList, SearchesByCardButNeverByPassword) {
    // The password is stored as plain text here, so a search that looked at mm would find it and
    // leave zhang alone in the grid. Two rows mean it found nothing there.
    db.Update("hy", zhang, {{"mm", "secret"}});
    InsertMifareCard(dm, "8002");
    OpenList();
    Click("读卡");
    EXPECT_EQ(Cells("mingcheng"), QStringList{"李四"});
    Type("search", "secret");
    Press(Qt::Key_Return);
    EXPECT_EQ(Cells("mingcheng").size(), 2);
}

TEST_F(MemberList, SuspendsAndResumesACard) {
    OpenList();
    Other("停用会员卡");
    Answer("是否停用张三的会员卡", true);
    // The suspended member is still the current row at this point, so the refusal comes from the
    // card's state and not from a missing selection.
    Other("充值");
    ExpectMessage("该会员卡暂停使用，不能进行操作");
    // Choosing the card kind lists its members afresh, and only now does the suspended one drop
    // out. The checkbox below brings the row back so that it can be resumed.
    ClickItem("tree", "金卡");
    EXPECT_EQ(Cells("mingcheng"), QStringList{"李四"});
    SetChecked("with_suspended", true);
    ClickItem("grid", "张三");
    OpenPopup("grid");
    ChooseMenu("启用会员卡");
    Answer("是否启用张三的会员卡", true);
    EXPECT_EQ(Member(zhang).Int("sfyinchang"), 0);
}

TEST_F(MemberList, TopsUpPrintsAndWarnsOfAFailedPrinterWithoutBookingTwice) {
    SaveBonusBand(dm, 0, {"A", 100, 199, 20});
    dm.Settings1.qiantaiPrint = "前台";
    // A sixteen-digit card number, which the receipt has to print in full.
    db.Update("hy", zhang, {{"cardno", "0000000000008001"}});
    OpenList();
    Other("充值");
    Type("sfmoney", "150");
    // The preview goes by the balance shown: 100 + 150 + 20 bonus from the band = 270.
    EXPECT_EQ(Text("edtknye_after"), "270");
    SetChecked("czprint", true);
    Type("czprintCount", "2");
    Screenshot();
    Click("打印设计");
    Press(Qt::Key_Escape);
    db.Update("hy", zhang, {{"ye", 60}});  // another till's checkout
    Click("确定");
    ExpectMessage("充值成功");
    EXPECT_EQ(printers.jobs.at(0).copies, 2);
    // The receipt goes by the stored balance: 60 + 170 = 230, not the 270 previewed before the
    // change.
    EXPECT_THAT(printers.jobs[0].Text(), testing::AllOf(Has("会员卡号 0000000000008001"), Has("230.00")));
    printers.jobs[0].Screenshot();

    printers.broken << "前台";
    Other("充值");
    Type("sfmoney", "100");
    // By hand, 105 is credited for 100 paid; the band would have made it 120.
    SetChecked("by_hand", true);
    Type("czmoney", "105");
    Click("确定");
    ExpectMessage("充值成功");
    ExpectMessage("充值单打印失败");
    // The failed print leaves the booking in place and does not repeat it: 230 + 105 = 335, where
    // a second booking would give 440.
    EXPECT_EQ(Cells("ye").first(), "335.00");
}

TEST_F(MemberList, TransferAndReissueAskForTheMembersPassword) {
    db.Update("hy", zhang, {{"mm", DigestPassword("1234")}});
    OpenList();
    Other("转账");
    GivePassword("1234");
    Type("jine", "101");
    // Leaving the field is enough to have the amount checked: 101 is more than the 100 on the
    // card.
    Press(Qt::Key_Tab);
    ExpectMessage("会员卡内金额不足，不能进行相应的转入");
    // Fills in the whole balance, so the refusal that follows is about the missing target card and
    // no longer about the amount.
    Click("全部转入");
    Choose("zyid", "小周");
    Click("确定");
    ExpectMessage("请输入正确的会员卡编号");
    Click("查找");
    Screenshot();
    DoubleClickItem("grid", "李四");
    Screenshot();
    Click("确定");
    ExpectMessage("转账成功");
    EXPECT_EQ(Cells("ye"), QStringList({"0.00", "100.00"}));

    Other("补\\换卡");
    // The password given for the transfer does not carry over; the reissue asks for it again.
    GivePassword("1234");
    Click("确定");
    ExpectMessage("请填写会员卡号");
    Type("newcardno", "9001");
    Screenshot();
    Click("确定");
    EXPECT_EQ(Cells("cardno").first(), "9001");

    Other("补\\换卡记录");
    EXPECT_EQ(Cells("newcardno"), QStringList{"9001"});
    Press(Qt::Key_Escape);
    till.Deny({Right::ReissueQuery});
    Other("补\\换卡记录");
    ExpectMessage("您没有操作该功能的权限");
}

TEST_F(MemberList, CouponsChangeOnlyBehindTheOperationPassword) {
    OpenList();
    Other("修改电子券余额");
    // With no operation password set the change is refused outright, rather than allowed without
    // one.
    ExpectMessage("修改电子券余额需要密码");
    WriteSettings(db, {{protection::kPassword, DigestPassword("88")}, {protection::kCouponChange, kYes}});
    Other("修改电子券余额");
    GivePassword("88");
    // Coupons stand at 20: a change of -30 would leave -10 and is refused, while -5 leaves 15.
    Type("czmoney", "-30");
    Press(Qt::Key_Tab);
    ExpectMessage("修改后的代金券余额不能小于0，请重新输入。");
    Type("czmoney", "-5");
    Screenshot();
    Click("确定");
    ExpectMessage("修改成功");
    EXPECT_EQ(Cells("DianZiQuan").first(), "15.00");
}

TEST_F(MemberList, AddsABatchAndImportsASpreadsheet) {
    WriteFile(dm.Path("damaged.xls"), "no workbook");
    // Card and phone numbers arrive as floating-point cells. They have to come out as plain
    // digits, without an exponent or a decimal point.
    WriteFile(
        dm.Path("members.xls"),
        PackXls({{"姓名", "卡号", "手机"}, {"王五", "A1", 13912345678.0}, {"赵六", 555500001234567.0, ""}}));
    OpenList();
    // The search is left on while the batch is added. The grid must then show all five members, 2
    // + 3, and not just the one searched for.
    Type("search", "张三");
    Press(Qt::Key_Return);
    Click("批量新增");
    Type("start", "01");
    Type("end", "03");
    Choose("cardkindno", "金卡");
    Screenshot();
    Click("确定");
    EXPECT_EQ(Cells("cardno").size(), 5);

    Click("导入");
    // Confirmed before a card kind is chosen in the tree, so the import does not start.
    Click("确定");
    ExpectMessage("或者有下层的分类");
    ClickItem("tree", "金卡");
    Screenshot();
    Click("确定");
    // The unreadable file is refused by name, and the wizard stays on the same page to take
    // another one.
    Type("file", dm.Path("damaged.xls"));
    Click("下一步");
    ExpectMessage("damaged.xls");
    Click("选择文件");
    ChooseFile(dm.Path("members.xls"));
    Click("下一步");
    Screenshot("-preview");
    Click("下一步");
    // The mapping is refused twice before it passes: first without a column for the card number,
    // then with two columns claiming it.
    Choose("column1", "会员姓名");
    Click("下一步");
    ExpectMessage("会员卡号必须选择");
    Choose("column2", "会员卡号");
    Choose("column3", "会员卡号");
    Click("下一步");
    ExpectMessage("不能选择相同的字段");
    Choose("column3", "电话");
    Screenshot("-mapping");
    Click("下一步");
    Click("导入");
    ExpectMessage("数据导入成功");
    Screenshot();
    Click("退出");
    // Skips the five members that were there before the import. The second imported row has an
    // empty phone cell and stays empty.
    EXPECT_EQ(Cells("dianhua").mid(5), QStringList({"13912345678", ""}));
    EXPECT_EQ(Cells("cardno").last(), "555500001234567");
}

TEST_F(MemberList, ALargeImportCountsItsMembersAndCanBeCancelledWithNothingWritten) {
    constexpr int kMembers = 1500;
    constexpr int kPasswords = 200;  // a few seconds of digests side by side, many more one after the other
    Sheet sheet = {{"姓名", "卡号", "密码"}};
    // Passwords repeat every 200 rows and are numeric cells, so the import must turn them into
    // text before digesting them.
    for (int i = 1; i <= kMembers; ++i)
        sheet << Values{QString("会员%1").arg(i), QString("B%1").arg(i), i % kPasswords};
    WriteFile(dm.Path("members.xls"), PackXls(sheet));
    const int before = Count("hy");
    OpenList();
    Click("导入");
    ClickItem("tree", "金卡");
    Click("确定");
    Type("file", dm.Path("members.xls"));
    Click("下一步");
    Click("下一步");
    Choose("column1", "会员姓名");
    Choose("column2", "会员卡号");
    Choose("column3", "密码");
    Click("下一步");
    // The number has to start with 1 to 9, so a label that still says 0 is not taken for progress.
    const QRegularExpression counted("^正在导入会员：([1-9][0-9]*) / 1500$");
    // Returns 0 as well when no label matches, for instance before the progress window is up or
    // after it has closed.
    const auto count = [&] {
        for (const QString& label : Labels())
            if (const auto match = counted.match(label); match.hasMatch()) return match.captured(1).toInt();
        return 0;
    };
    // As long as the count goes on: the digests take a few seconds, or many more on a busy machine.
    const auto wait_for_the_end = [&] { WaitUntil([&] { return TopName() != "importing"; }, count); };

    Click("导入");
    EXPECT_EQ(TopName(), "importing");
    // Cancelled while the import runs. The member count must be the one from before, and the
    // wizard must stay open, since the same button starts the second run.
    Click("取消");
    wait_for_the_end();
    ExpectMessage("已取消导入，没有导入任何会员");
    EXPECT_EQ(Count("hy"), before);

    Click("导入");
    WaitUntil([&] { return count() > 0; });
    Screenshot();
    // A count above zero and below the total shows that the label moves during the work and does
    // not jump to the end.
    EXPECT_LT(count(), kMembers);
    wait_for_the_end();
    ExpectMessage("数据导入成功");
    EXPECT_EQ(Count("hy"), before + kMembers);
    EXPECT_EQ(Find<QProgressBar>("progress").value(), kMembers);
    const Row member = *db.First("select mm from hy where cardno = 'B1234'");
    // Row 1234 carries 1234 % 200 = 34, so the password to match is "34".
    EXPECT_TRUE(PasswordMatches(QString::number(1234 % kPasswords), member.Text("mm")));
    Click("退出");
}

// A member sheet costs what it holds: what it declares beyond that, or beyond what a member sheet can need,
// is refused before the memory is taken, and a long reading shows how far it has got and can be cancelled.
TEST_F(MemberList, ASheetIsReadWithinWhatMembersNeedAndALongReadingCanBeCancelled) {
    // Declares 65536 rows by 256 columns around a sheet of two by two; the refusal names both
    // sizes.
    WriteFile(dm.Path("declared.xls"),
              WithDeclaredSize(PackXls({{"姓名", "卡号"}, {"王五", "A1"}}), 65536, 256));
    WriteFile(dm.Path("shared.xls"), SharedTextWorkbook(QString(9000, 'x'), 100, 10));
    WriteFile(dm.Path("large.xls"), BlankWorkbook(65536, 30));
    OpenList();
    Click("导入");
    ClickItem("tree", "金卡");
    Click("确定");
    Type("file", dm.Path("declared.xls"));
    Click("下一步");
    ExpectMessage("工作表声明有 65536 行 256 列，实际只有 2 行 2 列");
    Type("file", dm.Path("shared.xls"));
    Click("下一步");
    ExpectMessage("第 1 行第 1 列的文字有 9000 个字，一个单元格最多能读 1000 个字");

    Type("file", dm.Path("large.xls"));
    Click("下一步");
    // Reading goes on while the test does, so the window may appear a little after the click.
    WaitUntil([&] { return TopName() == "reading"; });
    EXPECT_TRUE(Labels().contains("正在读取文件……"));
    Screenshot();
    Click("取消");
    WaitUntil([&] { return TopName() != "reading"; });
    ExpectMessage("已取消读取文件");
    // Cancelling leads back to the page with the file name, not out of the wizard.
    EXPECT_TRUE(Find<QWidget>("file").isVisible());
    Click("退出");
}

TEST_F(MemberList, HandsItsRowsToPrintExportAndTextMessages) {
    QString phones;
    // Stands in for the text message window and keeps the numbers passed to it.
    dm.commands[Command::SendSms].handler = [&](QWidget*, const Row& arguments) {
        phones = arguments.Text("phones");
        return true;
    };
    OpenList();
    Other("短信群发");
    // Only zhang has a phone number; li must not add an empty line here or in the exported file.
    EXPECT_EQ(phones, "13800138000\n");
    QTextBrowser viewer;  // in place of the desktop's text editor
    // Opening a file address now calls setSource on the viewer, whose source then tells where the
    // export was written.
    QDesktopServices::setUrlHandler("file", &viewer, "setSource");
    Other("导出手机号");
    // The handler is registered for the whole process and points at a local object, so it has to
    // go before that object does.
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(ReadFile(viewer.source().toLocalFile()), "13800138000\r\n");
    Other("打印设计");
    Press(Qt::Key_Escape);
    Click("导出");
    ChooseFile(dm.Path("会员.xls"));
    EXPECT_EQ(LastLog(), "导出了会员信息");
    Other("打印会员列表");
    EXPECT_THAT(PrintPreview(printers), Has("张三 1985-06-01 8001 13800138000"));
}

TEST_F(MemberList, ShowsPrepaidGoodsFromItsHiddenButton) {
    const int beer = db.Insert("sp", {{"mingcheng", "青岛啤酒"}, {"danwei", "瓶"}});
    const Row movement{{"hybianhao", zhang}, {"spbianhao", beer}, {"riqi", now}};
    db.Insert("chongsp", movement.With({{"shuoming", "会员充次"}, {"shuliang", 10}, {"jine", 80}}));
    db.Insert("chongsp", movement.With({{"shuoming", "会员消费预存商品"}, {"shuliang", -4}, {"pid", 1}}));
    OpenList();
    EXPECT_FALSE(Shows("查看存储商品"));
    // The button is hidden in the normal list and found by its object name; it must be shown
    // before it can be clicked.
    Top()->findChild<QPushButton*>("查看存储商品")->show();
    const auto open = [this](const QString& item) {
        Click("查看存储商品");
        ChooseMenu(item);
        Screenshot();
    };
    open("查看存储商品");
    Click("打印");
    // What is left in store is 10 paid in less 4 used, which makes 6.
    EXPECT_THAT(PrintPreview(printers), Has("青岛啤酒 瓶 6"));
    while (TopName() != "hy_frm") Press(Qt::Key_Escape);

    // The use is deleted before the prepayment, because a prepayment whose goods are partly used
    // cannot be deleted.
    for (const auto& [item, command] : {std::pair{"查看充次消费", "删除商品"}, {"查看充次记录", "删除"}}) {
        open(item);
        OpenPopup("grid");
        ChooseMenu(command);
        EXPECT_TRUE(Grid().IsEmpty());
        Press(Qt::Key_Escape);
    }
}

TEST_F(MemberList, StaysQuickWithFiftyThousandMembers) {
    AddMemberBatch(dm, "100001", "150000", {{"cardkindno", gold}});
    OpenList();
    Type("search", "149999");
    Press(Qt::Key_Return);
    EXPECT_EQ(Cells("cardno"), QStringList{"149999"});

    int reloads = 0;
    // Counts the statements that load the list again. The text has to match the start of the
    // condition in the list's own query, or nothing would be counted.
    db.Observe([&](const QString& sql) { reloads += sql.contains("from hy where (coalesce(sfyinchang"); });
    Other("停用会员卡");
    Answer("是否停用", true);
    // Takes the observer off before the counter it refers to goes out of scope.
    db.Observe({});
    EXPECT_EQ(reloads, 0);
}

}  // namespace
}  // namespace mensaro
