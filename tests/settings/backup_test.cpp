#include "settings/maintenance/backup.h"

#include <QRandomGenerator>

#include "core/shop_schema.h"
#include "platform/files/files.h"
#include "platform/files/zip.h"
#include "settings/maintenance/ui/backup_window.h"
#include "settings/maintenance/ui/clearing_commands.h"
#include "support/driver.h"

namespace mensaro {
namespace {

constexpr char kStamp[] = "2026_03_18 12_30_00";

class Backup : public ShopWindowTest {};
ON_BOTH_ENGINES(Backup);

TEST_P(Backup, GivesBackWhatClearingTook) {
    db.Insert("sp", {{"mingcheng", "宫保鸡丁"}, {"danjia", 38.5}});
    db.Insert("xs", {{"kssj", now}});
    db.Insert("canduan", {{"begin1", 7}, {"end1", 9}});
    WriteFile(dm.Path("data/goodsimg/1.jpg"), "picture");
    const Rows before = All("sp") + All("xs");
    Open<TFbackup>(dm);
    Click("备份图片");
    Click("备份");
    ExpectMessage("数据库备份成功！");
    ExpectMessage("备份图片成功");
    Screenshot();
    Click("备份");
    ExpectMessage("不能创建备份路径！");

    Run([&] { AskAndClearBusinessData(dm, Top()); });
    Answer("是否清空业务数据", true);
    ExpectMessage("清理成功");
    EXPECT_EQ(Count("xs") + Count("sp"), 1);
    Run([&] { AskAndClearAllData(dm, Top()); });
    Answer("是否清空所有数据", true);
    ExpectMessage("清理成功");
    EXPECT_EQ(Count("sp"), 0);
    QFile::remove(dm.Path("data/goodsimg/1.jpg"));

    const QString folder = dm.Path("databak") + "/" + kStamp;
    SelectTab("数据恢复");
    Click("恢复");
    ExpectMessage("文件不存在，不能恢复");
    Click("选择备份文件");
    ChooseFile(folder + "/sqlkavrel.dat");
    Click("恢复");
    ExpectMessage("数据恢复成功！");
    SelectTab("恢复图片");
    Type("path", folder + "/goodsimg");
    Click("恢复");
    ExpectMessage("恢复图片成功");

    EXPECT_EQ(All("sp") + All("xs"), before);
    EXPECT_EQ(dm.TimeBetween.Bounds[0], 7);
    EXPECT_EQ(ReadFile(dm.Path("data/goodsimg/1.jpg")), "picture");
    EXPECT_EQ(till.commands_run.count(Command::BroadcastRefresh), 3);
    EXPECT_TRUE(dm.ini.ReadBool("bftp", "bftp"));
}

TEST_P(Backup, ABadFileOrAnotherTillLeavesTheShopUntouched) {
    till.FailAt("from sp order by");
    EXPECT_REFUSED(BackUpDatabase(dm, "bak"), "数据库错误");
    const QString good = BackUpDatabase(dm, "bak") + "/sqlkavrel.dat";  // the failed one left no folder
    db.Insert("sp", {{"mingcheng", "新菜"}});
    const Rows users = All("log");
    for (const QByteArray& bytes : {ReadFile(good).left(20000), QByteArray("no database"), QByteArray()}) {
        WriteFile(dm.Path("bad.dat"), bytes);
        EXPECT_REFUSED(RestoreDatabase(dm, "bad.dat"), "数据恢复失败！");
    }
    // The backups' mark on a file of other tables would have emptied the shop, users and all.
    QStringList others = {"create table notes (x text)"};
    for (const Schema::Table& table : ShopSchema().tables) others << "drop table " + TableName(table.name);
    QFile::copy(good, dm.Path("marked.dat"));
    EditBackup(dm.Path("marked.dat"), others);
    EXPECT_REFUSED(RestoreDatabase(dm, "marked.dat"), "缺少数据表");
    EXPECT_EQ(All("log"), users);
    AddTill();
    EXPECT_REFUSED(RestoreDatabase(dm, good), "其它收银端");
    EXPECT_EQ(Count("sp"), 1);
}

TEST_P(Backup, HoldsOneMomentWhileAnotherTillGoesOnSelling) {
    Database other(db.Address());
    const auto sell = [&] { other.Insert("xsc", {{"xs_id", other.Insert("xs", {{"kssj", now}})}}); };
    sell();
    const QString folder = BackUpDatabase(dm, "bak", [&](qint64, qint64) { sell(); });
    EXPECT_GT(Count("xs"), 1);

    Database backup({.name = folder + "/sqlkavrel.dat", .read_only = true});
    for (const QString table : {"xs", "xsc"})
        EXPECT_EQ(backup.Scalar("select count(*) from " + table).Int(), 1);
}

class FileBackup : public WindowTest {};

TEST_F(FileBackup, ReportsComeBackFromAnArchiveOfSeveralParts) {
    QByteArray noise(2'400'000, Qt::Uninitialized);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    WriteFile(dm.Path("report/old/logo.png"), noise);
    Open<TFbackup>(dm);
    SelectTab("报表备份");
    Click("备份");
    ExpectMessage("报表库备份成功！");
    const QString archive = dm.Path("databak/report_") + kStamp + "/rptkavrel";
    EXPECT_EQ(QFileInfo(archive + ".zip").size(), 700000);
    EXPECT_EQ(QFileInfo(archive + ".z01").size(), 1457600);

    QDir(dm.Path("report")).removeRecursively();
    WriteFile(dm.Path("crafted.zip"), PackZip({{"!first.fr3", "x"}, {"../data/sys.ini", "x"}}));
    EXPECT_REFUSED(RestoreReports(dm, "crafted.zip"), "不安全的路径");
    EXPECT_FALSE(QFile::exists(dm.Path("report")));
    EXPECT_REFUSED(RestoreReports(dm, archive + ".ZIP"), "请选择正确的备份文件");
    SelectTab("报表恢复");
    Type("path", archive + ".zip");
    Click("恢复");
    EXPECT_TRUE(ReadFile(dm.Path("report/old/logo.png")) == noise);
}

// As the archive's directory would tell it, small enough to pass.
QByteArray Understated(QByteArray archive) {
    for (const auto& [header, at] : {std::pair("PK\3\4", 22), std::pair("PK\1\2", 24)}) {
        const qsizetype start = archive.indexOf(header);
        archive.replace(start + at, 4, QByteArray("\0\4\0\0", 4));  // 1024, little-endian
    }
    return archive;
}

TEST_F(FileBackup, AnArchiveThatUnpacksTooFarOrHoldsOtherFilesWritesNothing) {
    const QByteArray zeros(40 << 20, '\0');
    const ZipEntries shipped = ReadFolder(dm.Path("report"));
    ZipEntries many;
    for (int i = 0; i < 5000; ++i) many[QString("%1.fr3").arg(i)] = {};
    const struct {
        QByteArray archive;
        const char* refusal;
    } cases[] = {
        {PackZip({{"结账打印.fr3", "<p>好</p>"}, {"大.png", zeros}}), "压缩文件解压后超过 32 MB"},
        {Understated(PackZip({{"大.png", zeros}})), "压缩文件解压后超过 32 MB"},
        {PackZip({{"a.fr3", zeros.left(17 << 20)}, {"b.fr3", zeros.left(17 << 20)}}), "超过 32 MB"},
        {PackZip({{"结账打印.fr3", "<p>好</p>"}, {"run.sh", "rm -rf /"}}),
         "不是报表模板或图片的文件：run.sh"},
        {PackZip({{"a.fr3.so", "x"}}), "不是报表模板或图片的文件：a.fr3.so"},
        {PackZip(many), "文件超过 4096 个"},
    };
    for (const auto& [archive, refusal] : cases) {
        WriteFile(dm.Path("crafted.zip"), archive);
        EXPECT_LT(archive.size(), 1 << 20);
        EXPECT_REFUSED(RestoreReports(dm, "crafted.zip"), refusal);
        EXPECT_EQ(ReadFolder(dm.Path("report")), shipped);
    }
    QFile::remove(dm.Path("crafted.zip"));
    QFile::link("/dev/zero", dm.Path("crafted.zip"));
    EXPECT_REFUSED(RestoreReports(dm, "crafted.zip"), "不是普通文件");

    Open<TFbackup>(dm);
    SelectTab("报表恢复");
    WriteFile(dm.Path("good.zip"), PackZip({{"结账打印.fr3", "<p>好</p>"}, {"pic/logo.jpg", "jpeg"}}));
    Type("path", dm.Path("good.zip"));
    Click("恢复");
    EXPECT_EQ(ReadFile(dm.TemplatePath("结账打印")), "<p>好</p>");
    EXPECT_EQ(ReadFile(dm.Path("report/pic/logo.jpg")), "jpeg");
}

TEST_F(FileBackup, APictureThatCannotBeCopiedIsNamedAndTheRestAreCopied) {
    for (const char* name : {"1.jpg", "2.jpg"}) WriteFile(dm.Path("saved") + "/" + name, name);
    MakeFolder(dm.Path("data/goodsimg/1.jpg"));
    EXPECT_REFUSED(RestorePictures(dm, "saved"), "1.jpg");
    EXPECT_EQ(ReadFile(dm.Path("data/goodsimg/2.jpg")), "2.jpg");
    EXPECT_REFUSED(RestorePictures(dm, ""), "路径不存在");
}

}  // namespace
}  // namespace mensaro
