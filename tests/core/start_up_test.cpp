/*
 * Plays the start of the program as a user meets it, from the connection and login windows to the
 * shop's name. Start runs DataModuleCreate on fresh while ui types and clicks; started receives
 * the result when that call returns, so it is empty as long as a window is waiting. The module dm
 * shares the folder with fresh and serves to prepare settings and find files. A test that checks
 * the result of a second start empties started first, or the old result could pass for the new
 * one.
 */
#include "core/ui/start_up.h"

#include <thread>

#include "core/shop_schema.h"
#include "core/ui/connection_dialog.h"
#include "platform/text/passwords.h"
#include "support/driver.h"

namespace mensaro {
namespace {

// The shop's folder as shipped, with a data module that has not started yet.
class StartUp : public testing::Test, public Shop {
protected:
    void Start() {
        ui.Run([this] { started = DataModuleCreate(fresh); });
    }
    // Return accepts the login window as it opens, without a password; a new database then asks
    // for the shop's name.
    void LogInAndNameTheShop() {
        ui.Press(Qt::Key_Return);
        ui.Type("companyName", "好味居");
        ui.Click("确定");
    }
    // The port comes from the environment, so the tests that use it need MENSARO_TEST_PORT to be
    // set.
    static QString Server() { return "127.0.0.1:" + qEnvironmentVariable("MENSARO_TEST_PORT"); }

    Tdm fresh{dm.Path(), dm.devices};
    std::optional<bool> started;
    Driver ui;
};

TEST_F(StartUp, ANewUserLogsInWithoutAPasswordAndNamesTheShop) {
    Start();
    EXPECT_EQ(ui.TopName(), "Newlog_frm");
    EXPECT_EQ(ui.Text("version"), "sqlite v1.0");
    ui.Screenshot();
    ui.Press(Qt::Key_Return);

    ui.Click("确定");
    ui.ExpectMessage("公司名称为必填项目");
    ui.Click("取消");
    // Answering no leads back to the dialog, where the name can still be entered.
    ui.Answer("如果不填写公司名称，将会退出本系统", false);
    ui.Type("companyName", "好味居");
    ui.Screenshot();
    ui.Click("确定");
    EXPECT_EQ(started, true);
    EXPECT_TRUE(fresh.LoginUser.IsAdmin());
    EXPECT_EQ(fresh.LoginUser.companyName, "好味居");
    EXPECT_TRUE(QFile::exists(dm.Path("data/dalvoren_mensaro.db")));
}

TEST_F(StartUp, GivingUpAtAnyWindowEndsTheProgram) {
    fresh.commands = dm.commands;
    dm.ini.Write("companyInfo", "name", "");
    Start();
    EXPECT_EQ(ui.Text("dealer"), "mensaro");
    ui.Screenshot();
    ui.Click("确定");
    ui.Press(Qt::Key_Escape);
    // Reads the result and empties it, so that the false checked at the end must come from the
    // second start.
    EXPECT_EQ(std::exchange(started, {}), false);

    dm.ini.Write("companyInfo", "name", "x");
    Start();
    ui.Click("确定");
    ui.Click("取消");
    ui.Answer("是否退出", true);
    EXPECT_EQ(started, false);
}

TEST_F(StartUp, EachLoginStyleChecksNameAndPassword) {
    // Creates the database and names the shop once, so the starts in the loop go straight from the
    // login to the program.
    Start();
    LogInAndNameTheShop();
    const int waiter = fresh.db.Insert("yg", {{"mingcheng", "李娜"}});
    // The password goes in as plain text. The quote in O'Neil would break a statement that was
    // glued together from text.
    fresh.db.InsertAll("log", {{{"name", "O'Neil"}, {"password", "123"}, {"qx", "前台"}, {"yg_id", waiter}},
                               {{"name", "会计"}, {"password", ""}, {"qx", "后台"}, {"yg_id", 0}}});

    for (const auto& [style, window] : {std::pair{2, "Newlog1_frm"}, {0, "log_frm"}, {7, "Newlog_frm"}}) {
        if (style == 0) QFile::remove(dm.Path("data/pic/login.jpg"));
        dm.ini.Write("WorkPattern", "LoginUI", style);
        started.reset();
        Start();
        ASSERT_EQ(ui.TopName(), window);
        EXPECT_EQ(ui.Shows("program"), style != 2);
        if (style != 7) ui.Screenshot();
        // This user exists, but with 后台 in qx, and is refused here with the message for a wrong
        // name.
        ui.Type("user", "会计");
        ui.Click("确定");
        ui.ExpectMessage("您输入的用户名有错误");
        ui.Type("user", "O'Neil");
        ui.Click("确定");
        ui.ExpectMessage("您输入的密码有错误");
        // No field is named: after the refusal the cursor must already be in the password box.
        ui.TypeText("123\n");
        EXPECT_EQ(started, true);
        EXPECT_EQ(fresh.LoginUser.yg_mingcheng, "李娜");
        EXPECT_EQ(fresh.LoginUser.companyName, "好味居");
        // The first login replaces the plain 123 by its digest, so the later styles are checked
        // against the digest. Id 2 is O'Neil; the administrator has 1.
        EXPECT_TRUE(IsPasswordDigest(fresh.db.Get("log", 2).Text("password")));
    }
}

TEST_F(StartUp, AServerGetsItsDatabaseAndThePasswordStaysOutOfTheSettings) {
    // Semicolon, equals sign, space, @, quote, colon and backslash have a meaning in connection
    // strings or password files, so both texts get through only if they are escaped properly.
    const QString user = "till;host=x y@z";
    const QString password = R"(p;w:'\d x)";
    const ScratchDatabase scratch(Engine::Postgres);
    Database server(scratch.Address());
    // The database goes before its owner, as PostgreSQL does not drop a role that still owns one.
    server.ExecOnce("drop database if exists dalvoren_mensaro");
    server.ExecOnce(QString("drop role if exists \"%1\"").arg(user));
    // Dollar quoting takes the password literally, with its quote and backslash.
    server.ExecOnce(QString("create role \"%1\" login createdb password $$%2$$").arg(user, password));

    server.ExecOnce("drop role if exists guest");
    // This role may log in but not create a database, which leads to the third fault below.
    server.ExecOnce("create role guest login nocreatedb password 'guest'");
    const auto can_confirm = [&] { return ui.Find<QPushButton>("确定").isEnabled(); };

    // An old password in the settings, which must be gone from them at the end.
    dm.ini.Write("connection", {{"con", ""}, {"password", "old"}});
    Start();
    EXPECT_EQ(ui.Text("user"), "mensaro");
    EXPECT_FALSE(can_confirm());
    // Each fault is named before the server's own words.
    const std::pair<QString, QString> faults[] = {
        {"127.0.0.1:1", "连接不上数据库服务器 127.0.0.1:1"},
        {Server(), "用户名或密码不正确，或者服务器不允许这个用户登录\n数据库错误："},
        {"guest", "服务器上没有数据库 dalvoren_mensaro，这个用户也不能建立它\n数据库错误："},
    };
    // The third round changes the user and keeps the server typed in the second.
    for (const auto& [typed, fault] : faults) {
        if (typed == "guest") {
            ui.Type("user", "guest");
            ui.Type("password", "guest");
        } else {
            ui.Type("conip", typed);
        }
        ui.Click("测试连接");
        ui.ExpectMessage("请填写正确的配置文件\n" + fault);
        EXPECT_FALSE(can_confirm());
    }
    ui.Screenshot();
    ui.Type("user", user);
    ui.Click("测试连接");
    ui.ExpectMessage("用户名或密码不正确");  // libpq's own "no password supplied"
    ui.Type("password", password);
    ui.Click("测试连接");
    ui.ExpectMessage("连接成功");
    EXPECT_TRUE(can_confirm());
    // Even an added space withdraws the passed test, so an address can't be confirmed untested.
    // The space itself does not hinder the connection.
    ui.Type("conip", Server() + " ");
    EXPECT_FALSE(can_confirm());
    ui.Click("测试连接");
    ui.ExpectMessage("连接成功");
    ui.Screenshot();
    ui.Click("确定");
    EXPECT_EQ(ui.Text("version"), "postgresql v1.0");
    LogInAndNameTheShop();

    EXPECT_EQ(fresh.db.Scalar("select current_database()"), "dalvoren_mensaro");
    EXPECT_THAT(QString(ReadFile(dm.Path("data/sys.ini"))),
                testing::Not(testing::AnyOf(Has("p;w"), Has("password"))));
    // On Unix, libpq ignores a password file that group or others may access.
    EXPECT_FALSE(QFile::permissions(dm.Path("data/pgpass")) & (QFile::ReadGroup | QFile::ReadOther));
    // Reaching the login window again shows that the saved address and password file are enough to
    // connect.
    Start();
    EXPECT_EQ(ui.TopName(), "Newlog_frm");
}

TEST_F(StartUp, AServerThatFailsNeverFallsBackToTheEmbeddedDatabase) {
    dm.ini.Write("connection", "con", "postgresql://till@127.0.0.1:1/dalvoren_mensaro");
    Start();
    ui.ExpectMessage("连接不上数据库服务器 127.0.0.1:1");
    // The dialog takes the address out of the saved con, ready to be corrected.
    EXPECT_EQ(ui.Text("conip"), "127.0.0.1:1");
    ui.Click("测试连接");
    ui.ExpectMessage("连接不上数据库服务器 127.0.0.1:1");
    ui.Click("取消");
    EXPECT_EQ(started, false);
    // Falling back would have created this file, and the till would go on in a database apart from
    // the server's.
    EXPECT_FALSE(QFile::exists(dm.Path("data/dalvoren_mensaro.db")));
}

TEST_F(StartUp, AFailureThatCannotBeNotedInTheSettingsStillLetsTheUserGiveUp) {
    dm.ini.Write("connection", "con", "postgresql://till@127.0.0.1:1/dalvoren_mensaro");
    // No file can be saved under a name this long: its draft needs a longer one.
    const QString unwritable = dm.Path("data/" + QString(255, 'x'));
    // The settings can still be read through the link, but not saved. Without both steps the test
    // would prove nothing, hence ASSERT.
    ASSERT_TRUE(QFile::rename(dm.Path("data/sys.ini"), unwritable));
    ASSERT_TRUE(QFile::link(unwritable, dm.Path("data/sys.ini")));
    Start();
    ui.ExpectMessage("无法写入文件");
    ui.Click("取消");
    EXPECT_EQ(started, false);
}

TEST_F(StartUp, TestingAConnectionLeavesTheRunningOneAlone) {
    ui.Open<Tcon_frm>(dm);
    ui.Type("conip", "127.0.0.1:1");
    ui.Click("测试连接");
    ui.ExpectMessage("连接不上数据库服务器");
    ui.Click("取消");
    // The module still answers from its own database and its saved connection is unchanged,
    // although the test of the other address failed.
    EXPECT_EQ(Count("log"), 1);
    EXPECT_EQ(dm.ini.ReadString("connection", "con"), "sqlite:dalvoren_mensaro.db");
}

TEST_F(StartUp, BackOnTheBuiltInDatabaseATillFindsItsOwnEarlierDataAndIsToldSo) {
    Start();
    LogInAndNameTheShop();
    fresh.db.Insert("ck", {{"mingcheng", "单机时的仓库"}});
    // Then it joined a server, which has gone for good.
    fresh.ini.Write("connection",
                    {{"conip", "127.0.0.1:1"},
                     {"con", "postgresql://mensaro@127.0.0.1:1/dalvoren_mensaro?passfile=data/pgpass"}});
    WriteFile(dm.Path("data/pgpass"), "*:*:*:*:secret\n", Access::OwnerOnly);
    ui.Open<Tcon_frm>(fresh);
    // An empty server address means the built-in database.
    ui.Type("conip", "");
    ui.Click("测试连接");
    ui.ExpectMessage("连接成功");
    ui.Click("确定");
    ui.ExpectMessage("内置的数据库里是这台收银机连接服务器以前它自己的数据");
    EXPECT_FALSE(QFile::exists(dm.Path("data/pgpass")));  // the server's password is not kept
    started.reset();
    Start();
    ui.Press(Qt::Key_Return);
    EXPECT_EQ(started, true);
    EXPECT_EQ(fresh.LoginUser.companyName, "好味居");
    // The warehouse entered before the server came shows that the old database is opened again,
    // not a new one.
    EXPECT_EQ(fresh.db.Scalar("select mingcheng from ck order by id desc limit 1"), "单机时的仓库");
}

TEST_F(StartUp, TillsStartingAtOnceOnANewServerDoNotCollide) {
    const ScratchDatabase scratch(Engine::Postgres);
    DatabaseAddress address = scratch.Address();
    // No database has this name yet, so the tills compete to create it as well as its tables and
    // first rows.
    address.name += "_new";
    std::array<QString, 3> outcomes;
    {
        std::vector<std::jthread> tills;
        for (QString& outcome : outcomes) {
            tills.emplace_back([&] {
                // An exception leaving a thread's function would end the whole test program, so it
                // is kept as text and checked after the threads have joined.
                outcome = Thrown([&] {
                    Tdm own(dm.Path(), dm.devices);
                    own.db.Open(address, Database::IfMissing::Create);
                    UpgradeSchema(own);
                    own.LoadAllSettings();
                });
            });
        }
    }
    EXPECT_THAT(outcomes, testing::Each("nothing thrown"));
    // One user and 23 settings: had two tills both filled in the first rows, there would be more.
    EXPECT_EQ(Database(address).Scalar("select (select count(*) from log) + (select count(*) from xtsz1)"),
              1 + 23);
}

}  // namespace
}  // namespace mensaro
