/*
 * Drives the script window against the test's own database: running scripts, failing to connect,
 * and opening and saving files. The fixture writes the connection into the ini file, and the
 * window is opened by Start() rather than by the fixture, so a test can alter that connection
 * first. Results are checked through db, a connection apart from the window's.
 */
#include "scriptrunner/script_window.h"

#include <QTextBlock>

#include "platform/files/files.h"
#include "platform/text/strings.h"
#include "support/driver.h"

namespace mensaro {
namespace {

class ScriptRunner : public ShopWindowTest {
protected:
    ScriptRunner() {
        const DatabaseAddress& shop = db.Address();
        if (shop.engine == Engine::Sqlite) {
            const QFileInfo file(shop.name);
            // relativeFilePath gives forward slashes; the setting is written with backslashes.
            const QString folder = QDir(dm.Path("data")).relativeFilePath(file.path()).replace('/', '\\');
            dm.ini.Write("connection", {{"con", "sqlite:" + file.fileName()}, {"datapath", folder}});
        } else {
            // The password goes into a file in libpq's format, host:port:database:user:password
            // with wildcards for the first four. libpq ignores such a file when others may read
            // it, hence OwnerOnly.
            WriteFile(dm.Path("data/pgpass"), "*:*:*:*:" + shop.password.toUtf8() + "\n", Access::OwnerOnly);
            dm.ini.Write("connection", "con",
                         QString("postgresql://%1@%2:%3/%4?passfile=data/pgpass")
                             .arg(shop.user, shop.host, QString::number(shop.port), shop.name));
        }
    }

    void Start() { Open<brevanto::TForm1>(QDir(dm.Path())); }
    QPlainTextEdit& Editor() { return Find<QPlainTextEdit>("syndt1"); }
    void RunScript(const QString& script) {
        Editor().setPlainText(script);
        Click("运行");
    }
};
ON_BOTH_ENGINES(ScriptRunner);

TEST_P(ScriptRunner, RunsSeveralStatementsAndStopsAtTheFirstError) {
    Start();
    RunScript(
        "/* two halls,\n   one renamed */\ninsert into zyfl (mingcheng) values ('大厅;'), ('包间');\n"
        "select * from zyfl; -- changes nothing\nupdate zyfl set mingcheng = '雅间' where id = 2");
    // Two rows inserted and one updated; the select adds nothing. The semicolon inside the quotes
    // must not split the statement.
    ExpectMessage("脚本执行成功，影响记录条数：3");
    Screenshot();

    // The script opens its own transaction and fails before its commit, so the window has to roll
    // back; otherwise the delete would stay pending and its locks with it.
    RunScript("begin; delete from zyfl;\nGO\ninsert into zyfl (mingcheng) values ('露台'); commit");
    ExpectMessage("脚本执行失败，错误原因：");
    RunScript("begin; delete from zyfl; select * from nowhere; commit");
    ExpectMessage("nowhere");
    db.ExecSql("update zyfl set mingcheng = mingcheng");  // no lock is left to hold a till up
    EXPECT_EQ(Texts(All("zyfl"), "mingcheng"), QStringList({"大厅;", "雅间"}));
    RunScript("delete from zyfl");
    ExpectMessage("影响记录条数：2");
}

TEST_P(ScriptRunner, NeverCreatesADatabase) {
    const QString con = dm.ini.ReadString("connection", "con");
    // The new name has to go before the query part: ".../shop?passfile=..." becomes
    // ".../shop_gone". An SQLite address has no such part and just gets the ending.
    dm.ini.Write("connection", "con", con.contains('?') ? con.section('?', 0, 0) + "_gone" : con + "_gone");
    Start();
    ExpectMessage("连接数据库失败，请首先正确连接数据库。");
    RunScript("create table t (a int)");
    ExpectMessage("脚本执行失败，错误原因：");
    // SQLite by default creates a missing file when it opens one, so a mistyped name could pass
    // for an empty shop.
    EXPECT_FALSE(QFile::exists(db.Address().name + "_gone"));
}

TEST_P(ScriptRunner, OpensGbkHighlightsAndSavesUtf8) {
    // The string opens on the first line and closes on the second, so the highlighter must carry
    // its state across the line break.
    WriteFile(dm.Path("old.sql"), ToGbk("select '宫保鸡丁 from\r\nfrom' from sp"));
    Start();
    Click("打开");
    ChooseFile(dm.Path("old.sql"));
    const auto marks = Editor().document()->lastBlock().layout()->formats();
    ASSERT_EQ(marks.size(), 2);
    EXPECT_EQ(marks[0].length, 5);  // the end of the string, which is no keyword
    EXPECT_EQ(marks[1].format.fontWeight(), QFont::Bold);
    Click("保存");
    // The file is written back in place, from GBK with CRLF to UTF-8 with plain line feeds.
    EXPECT_EQ(ReadFile(dm.Path("old.sql")), "select '宫保鸡丁 from\nfrom' from sp");

    Click("新建");
    Type("syndt1", "vacuum");
    Click("保存");
    // A new script has no path yet, so saving asks for one, unlike the save above.
    ChooseFile(dm.Path("new.sql"));
    EXPECT_EQ(ReadFile(dm.Path("new.sql")), "vacuum");
    Click("退出");
    EXPECT_EQ(TopName(), "");
}

}  // namespace
}  // namespace mensaro
