/*
 * Checks users, their rights and passwords, and some smaller windows such as the upgrade wizard
 * and the about box. Most tests work a window as a user would and then read the tables or the
 * module to see what took effect. Users runs on both engines, while CoreWindows has no engine
 * parameter. Through till a test can make a statement fail, or see that the program was told to
 * end without ending itself.
 */
#include "core/users.h"

#include "core/setting_rows.h"
#include "core/ui/change_password_dialog.h"
#include "core/ui/dealer_windows.h"
#include "core/ui/password_prompt.h"
#include "core/ui/shop_identity_dialog.h"
#include "core/ui/upgrade_window.h"
#include "core/ui/user_list.h"
#include "platform/text/passwords.h"
#include "support/driver.h"

namespace mensaro {
namespace {

class Users : public ShopWindowTest {
protected:
    // The click selects the row and the space bar switches its tick.
    void Toggle(const QString& right) {
        ClickItem("tree", right);
        Press(Qt::Key_Space);
    }
};
ON_BOTH_ENGINES(Users);

TEST_P(Users, AreAddedRestrictedChangedAndDeleted) {
    db.InsertAll("yg", {{{"mingcheng", "李娜"}}, {{"mingcheng", "张伟"}}});
    dm.DCBNO = true;
    Open<Tlogpass_frm>(dm);
    Click("新增");
    Type("name", "admin");
    Click("确定");
    ExpectMessage("登陆账号不能重复");
    Type("name", "小李");
    Type("password", "123");
    Choose("yg_id", "李娜");
    Screenshot();
    Click("确定");
    EXPECT_EQ(LinkableEmployees(dm, {}).size(), 2);
    // Goes past the window to show that SaveUser itself refuses: employee 1 already belongs to 小李.
    EXPECT_REFUSED(SaveUser(dm, {.name = "小王", .yg_id = 1}, ""), "一个员工只能关联一个登陆用户");

    ClickItem("tree", "小李(工号：1)");
    Screenshot();
    Click("分配权限");
    Toggle("原材料管理");
    DoubleClickItem("tree", "结账操作");
    Toggle("免费结账");
    Screenshot();
    Click("确定");
    // Rights are numbered from 1 and characters from 0, so right 84 is at index 83.
    EXPECT_EQ(Last("log").Text("qxext")[84 - 1], '2');

    // Renaming keeps both the rights and the password.
    ClickItem("tree", "小李(工号：1)");
    Click("修改");
    Type("name", "李娜");
    Click("确定");
    // A second till has to read the user from the database, so this checks what was stored, under
    // the new name and with the old password.
    Tdm& other = AddTill().dm;
    LogIn(other, "李娜", "123");
    EXPECT_TRUE(other.LoginUser.May(Right::Checkout));
    EXPECT_FALSE(other.LoginUser.May(Right::WaiveBill));
    EXPECT_REFUSED(other.Require(Right::Recipes), "您没有操作该功能的权限");

    ClickItem("tree", "李娜(工号：1)");
    Click("删除");
    ClickItem("tree", "admin");
    Click("删除");
    ExpectMessage("不能删除系统内置管理员");
    Click("分配权限");
    ExpectMessage("不能给系统内置管理员分配权限");
    EXPECT_EQ(Count("log"), 1);
}

TEST(Rights, AShortStringDeniesTheRestAndTheAdministratorHasAll) {
    // A right beyond the end of the string is denied, so a string saved before a right was added
    // does not grant it. With admin in qx the string does not matter.
    EXPECT_TRUE((Tlog{.qxext = "02"}.May(Right::Warehouses)));
    EXPECT_FALSE((Tlog{.qxext = "11"}.May(Right::ModifyWarehouse)));
    EXPECT_TRUE((Tlog{.qx = "admin", .qxext = "000"}.May(Right::ModifyWarehouse)));
}

class CoreWindows : public WindowTest {};

TEST_F(CoreWindows, TheOwnPasswordChangesOnlyAfterTheCurrentOneIsVerified) {
    ChangeOwnPassword(dm, "old");
    Open<Tyg_xgmm_frm>(dm);
    Click("确定");
    ExpectMessage("请先输入当前密码并验证");
    // Four wrong tries, here with an empty password, do not end the program; a fifth does, as the
    // last part shows.
    for (int i = 0; i < 4; ++i) {
        Click("验证");
        ExpectMessage("您输入的密码有错误");
    }
    Type("current", "old\n");
    TypeText("new\nnwe");
    Screenshot();
    Click("确定");
    ExpectMessage("修改密码和确认密码不一致");
    // After the mismatch the cursor is back in the first of the two boxes, so both can be typed
    // again.
    TypeText("new\nnew");
    Click("确定");
    ExpectMessage("修改成功");
    EXPECT_TRUE(IsOwnPassword(dm, "new"));
    EXPECT_THAT(till.commands_run, testing::IsEmpty());

    // The count is kept with the logged-in user, not in the window: opening it anew does not clear
    // the 4, and one more miss ends the program.
    dm.LoginUser.cwcs = 4;
    Open<Tyg_xgmm_frm>(dm);
    Click("验证");
    EXPECT_EQ(till.commands_run, QList{Command::Terminate});
}

TEST_F(CoreWindows, ThePasswordPromptGivesUpAfterElevenWrongTries) {
    std::optional<bool> passed;
    const auto ask = [&] {
        Run([&] { passed = AskOperationPassword(dm, nullptr, protection::kOnAccount); });
    };
    WriteSettings(db, {{protection::kPassword, DigestPassword("888")}});
    // A password is set but protection for this operation is not switched on, so the answer is yes
    // without a prompt.
    ask();
    EXPECT_EQ(passed, true);

    WriteSettings(db, {{protection::kOnAccount, kYes}});
    ask();
    Screenshot();
    // The eleventh miss still shows its message; then the prompt closes and reports false.
    for (int i = 0; i < 11; ++i) {
        TypeText("1\n");
        ExpectMessage("密码不正确，请重新输入");
    }
    EXPECT_EQ(passed, false);
    ask();
    TypeText("888\n");
    EXPECT_EQ(passed, true);
}

TEST_F(CoreWindows, TheUpgradeWizardAddsWhatIsMissingAndImportsTheRights) {
    db.ExecOnce("drop table mfzs");
    // Two entries survive: G as number 1 at the top and 仓库信息 as 2 beneath it. A number used twice,
    // one that is no number and one that is too large are left out.
    WriteFile(dm.Path("data/qx.ini"), "[G]\nG=1\n仓库信息=2\n重复=2\n坏=x\n太大=241\n");
    Open<Tupdata_frm>(dm);
    Screenshot();
    Click("数据库升级向导：");
    EXPECT_THAT(RightsCatalogue(dm),
                testing::ElementsAre(HasFields(Row{{"bianhao", 1}, {"pbianhao", 0}}),
                                     HasFields(Row{{"name", "仓库信息"}, {"pbianhao", 1}})));
    Click("下一步-->");
    // The failed run must not report 升级完成, and the same button must be able to finish the work
    // afterwards.
    till.FailAt("create table");
    Click("开始升级");
    ExpectMessage("数据库错误");
    EXPECT_THAT(Text("log"), testing::Not(Has("升级完成")));
    Click("开始升级");
    EXPECT_THAT(Text("log"), Has("升级完成"));
    // Counting works only if the dropped table is back.
    EXPECT_EQ(Count("mfzs"), 0);
    Click("关闭");
    EXPECT_EQ(TopName(), "");
}

TEST_F(CoreWindows, TheShopIdentityIsEnteredUnderItsOwnCaptions) {
    Open<TCompany_frm>(dm);
    EXPECT_THAT(Labels(), testing::IsSupersetOf({"联系地址：", "    简述：", "   电话："}));
    Type("companyName", "好味居");
    Type("cont", "川菜");
    Type("tel", "0571-88880000");
    Screenshot();
    Click("确定");
    EXPECT_THAT(Last("company"),
                HasFields(Row{{"companyName", "好味居"}, {"cont", "川菜"}, {"tel", "0571-88880000"}}));
}

TEST_F(CoreWindows, TheAboutBoxOpensDespiteADamagedValue) {
    dm.ini.Write("OEM", "key", "k");
    // The second value differs from the first in its last two characters, which are no hex digits.
    // The box shows the part before them, A, instead of failing.
    IniFile(dm.Path("softini.ini"))
        .ReplaceSection("公司信息", {{"公司名称：", "103A17"}, {"电    话：", "103AZZ"}});
    Open<TAboutCompFrm>(dm);
    EXPECT_EQ(Text("Name") + " " + Text("Tel"), "AB A");
    Screenshot();
}

}  // namespace
}  // namespace mensaro
