/*
 * Backs up and restores the shop's database, report folder and pictures, and feeds the restores
 * files that are damaged, oversized or out of place. Database tests run on both engines; those on
 * files need one run. Most failures are followed by a look at the data or folder, which must be as
 * before, while pictures are copied one by one and the rejected ones named. The clock stands
 * still, so backup folders have a known name and a second backup meets the first.
 */
#include "settings/maintenance/backup.h"

#include <sys/resource.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include "core/shop_schema.h"
#include "platform/files/files.h"
#include "platform/files/pictures.h"
#include "platform/files/zip.h"
#include "settings/maintenance/ui/backup_window.h"
#include "settings/maintenance/ui/clearing_commands.h"
#include "support/driver.h"

namespace mensaro {
namespace {

constexpr char kStamp[] = "2026_03_18 12_30_00";

// Equal arguments give equal bytes, which lets a test compare a restored file with a fresh call.
QByteArray Jpeg(int width = 40, int height = 20) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    return ToJpeg(picture);
}

QByteArray Png(int width = 40, int height = 20) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QBuffer bytes;
    picture.save(&bytes, "PNG");
    return bytes.data();
}

// A file of that size that takes no room on the disk: the bytes given, then a hole.
void WriteSparse(const QString& path, const QByteArray& start, qint64 size) {
    WriteFile(path, start);
    QFile file(path);
    // ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(file.resize(size));
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is a high-water mark that never falls, so a test has
    // to take the value beforehand and compare the difference.
    return usage.ru_maxrss / 1024;
}

// The tables are never closed, so each repeat lies one level deeper than the last.
QString Nested(int depth) {
    return "<!-- report paper=A4 copies=1 -->" + QString("<table><tr><td>").repeated(depth) + "深";
}

class Backup : public ShopWindowTest {};
ON_BOTH_ENGINES(Backup);

TEST_P(Backup, GivesBackWhatClearingTook) {
    db.Insert("sp", {{"mingcheng", "宫保鸡丁"}, {"danjia", 38.5}});
    db.Insert("xs", {{"kssj", now}});
    db.Insert("canduan", {{"begin1", 7}, {"end1", 9}});
    const QByteArray picture = Jpeg();
    WriteFile(dm.Path("data/goodsimg/1.jpg"), picture);
    const Rows before = All("sp") + All("xs");
    Open<TFbackup>(dm);
    Click("备份图片");
    Click("备份");
    ExpectMessage("数据库备份成功！");
    ExpectMessage("备份图片成功");
    Screenshot();
    // The clock has not moved, so the folder of this name already exists and must not be
    // overwritten.
    Click("备份");
    ExpectMessage("不能创建备份路径！");

    Run([&] { AskAndClearBusinessData(dm, Top()); });
    Answer("是否清空业务数据", true);
    ExpectMessage("清理成功");
    // Clearing business data removes the bill and keeps the dish: 0 + 1. Clearing everything,
    // below, takes the dish as well.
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
    // The period starting at 7 was inserted straight into the table, so the restore must also have
    // reloaded what dm keeps in memory.
    EXPECT_EQ(dm.TimeBetween.Bounds[0], 7);
    EXPECT_EQ(ReadFile(dm.Path("data/goodsimg/1.jpg")), picture);
    EXPECT_EQ(till.commands_run.count(Command::BroadcastRefresh), 3);
    EXPECT_TRUE(dm.ini.ReadBool("bftp", "bftp"));
}

TEST_P(Backup, ABadFileOrAnotherTillLeavesTheShopUntouched) {
    till.FailAt("from sp order by");
    EXPECT_REFUSED(BackUpDatabase(dm, "bak"), "数据库错误");
    const QString good = BackUpDatabase(dm, "bak") + "/sqlkavrel.dat";  // the failed one left no folder
    db.Insert("sp", {{"mingcheng", "新菜"}});
    const Rows users = All("log");
    // A database cut short, a file that is none, and an empty one.
    for (const QByteArray& bytes : {ReadFile(good).left(20000), QByteArray("no database"), QByteArray()}) {
        WriteFile(dm.Path("bad.dat"), bytes);
        EXPECT_REFUSED(RestoreDatabase(dm, "bad.dat"), "数据恢复失败！");
    }
    // The backups' mark on a file of other tables would have emptied the shop, users and all.
    QStringList others = {"create table notes (x text)"};
    // The copy keeps the mark of a real backup but loses the shop's tables, so the mark alone must
    // not be enough to begin a restore.
    for (const Schema::Table& table : ShopSchema().tables) others << "drop table " + TableName(table.name);
    QFile::copy(good, dm.Path("marked.dat"));
    EditBackup(dm.Path("marked.dat"), others);
    EXPECT_REFUSED(RestoreDatabase(dm, "marked.dat"), "缺少数据表");
    EXPECT_EQ(All("log"), users);
    AddTill();
    EXPECT_REFUSED(RestoreDatabase(dm, good), "其它收银端");
    // The dish was added after the good backup was made: a count of 1 shows that the shop was
    // neither emptied nor set back.
    EXPECT_EQ(Count("sp"), 1);
}

TEST_P(Backup, HoldsOneMomentWhileAnotherTillGoesOnSelling) {
    Database other(db.Address());
    // The inner insert runs first and returns the bill's id for its line, so bills and lines grow
    // in step.
    const auto sell = [&] { other.Insert("xsc", {{"xs_id", other.Insert("xs", {{"kssj", now}})}}); };
    sell();
    // The progress callback sells through the second connection while the copy is under way. The
    // backup must hold the one bill from before, with its one line.
    const QString folder = BackUpDatabase(dm, "bak", [&](qint64, qint64) { sell(); });
    // Without this a callback that never ran would let the test pass.
    EXPECT_GT(Count("xs"), 1);

    Database backup({.name = folder + "/sqlkavrel.dat", .read_only = true});
    for (const QString table : {"xs", "xsc"})
        EXPECT_EQ(backup.Scalar("select count(*) from " + table).Int(), 1);
}

class FileBackup : public WindowTest {};

TEST_F(FileBackup, ReportsComeBackFromAnArchiveOfSeveralParts) {
    QByteArray noise(2'400'000, Qt::Uninitialized);
    // Random bytes hardly compress, so the archive must be split; the fixed seed gives the same
    // bytes in each run.
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    WriteFile(dm.Path("report/old/logo.png"), noise);
    Open<TFbackup>(dm);
    SelectTab("报表备份");
    Click("备份");
    ExpectMessage("报表库备份成功！");
    const QString archive = dm.Path("databak/report_") + kStamp + "/rptkavrel";
    EXPECT_EQ(QFileInfo(archive + ".zip").size(), 700000);
    // The two parts hold 2,157,600 bytes together, less than the 2,400,000 of noise, so the
    // restore needs at least one more part.
    EXPECT_EQ(QFileInfo(archive + ".z01").size(), 1457600);

    QDir(dm.Path("report")).removeRecursively();
    // "!" sorts before ".", so the harmless entry comes first. A restore that checked each path
    // just before writing it would already have created the folder.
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
    // Offsets of the unpacked size in a zip's local header and in its central directory entry.
    // Both are changed so that they agree, and only the first entry is touched, which suffices for
    // an archive of one file.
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
    // Empty files add nothing to the unpacked size, so it is the count, 5000 against 4096, that
    // must stop this one.
    for (int i = 0; i < 5000; ++i) many[QString("%1.fr3").arg(i)] = {};
    const struct {
        QByteArray archive;
        const char* refusal;
    } cases[] = {
        {PackZip({{"结账打印.fr3", "<p>好</p>"}, {"大.png", zeros}}), "压缩文件解压后超过 32 MB"},
        {Understated(PackZip({{"大.png", zeros}})), "压缩文件解压后超过 32 MB"},
        {PackZip({{"a.fr3", zeros.left(17 << 20)}, {"b.fr3", zeros.left(17 << 20)}}), "超过 32 MB"},
        {PackZip(many), "文件超过 4096 个"},
        {PackZip({{"结账打印.fr3", "<p>好</p>"}, {"pic/深.fr3", Nested(20).toUtf8()}}),
         "表格套表格超过 4 层，打印会非常慢，不能使用：pic/深.fr3"},
    };
    // The case of two files has 17 MB in each: either would pass alone, but 34 MB together is over
    // the limit.
    for (const auto& [archive, refusal] : cases) {
        WriteFile(dm.Path("crafted.zip"), archive);
        // The packed files are all under 1 MB, so the refusals cannot come from the size on disk.
        EXPECT_LT(archive.size(), 1 << 20);
        EXPECT_REFUSED(RestoreReports(dm, "crafted.zip"), refusal);
        EXPECT_EQ(ReadFolder(dm.Path("report")), shipped);
    }
    QFile::remove(dm.Path("crafted.zip"));
    // /dev/zero never ends; reading it to find its size would not return.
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

TEST_F(FileBackup, OnlyPicturesOfASensibleSizeAreCopiedAndTheOthersAreNamed) {
    const QByteArray picture = Jpeg();
    WriteFile(dm.Path("saved/1.jpg"), picture);
    WriteFile(dm.Path("saved/2.jpg"), picture);
    WriteFile(dm.Path("saved/3.jpg"), Png());  // a picture all the same
    WriteFile(dm.Path("saved/文字.jpg"), "no picture");
    // qint64, because 3 << 30 does not fit into an int.
    WriteSparse(dm.Path("saved/大.jpg"), picture, qint64(3) << 30);
    WriteSparse(dm.Path("saved/宽.jpg"), Jpeg(5000, 8), 9 << 20);
    // A folder in the place of the target makes this one copy fail; 2.jpg and 3.jpg must still
    // arrive.
    MakeFolder(dm.Path("data/goodsimg/1.jpg"));

    const long peak = PeakMegabytes();
    QElapsedTimer clock;
    clock.start();
    EXPECT_REFUSED(RestorePictures(dm, "saved"),
                   "以下图片没有复制：\n1.jpg（无法复制）、大.jpg（超过 8 MB）、宽.jpg（超过 8 "
                   "MB）、文字.jpg（不是图片）");
    EXPECT_LT(clock.elapsed(), 2000);
    // Reading the 3 GB file whole would break this bound, so its size has to be checked before its
    // content.
    EXPECT_LT(PeakMegabytes() - peak, 100);
    EXPECT_EQ(ReadFile(dm.Path("data/goodsimg/2.jpg")), picture);
    EXPECT_TRUE(QFile::exists(dm.Path("data/goodsimg/3.jpg")));
    for (const char* left_out : {"大.jpg", "宽.jpg", "文字.jpg"})
        EXPECT_FALSE(QFile::exists(dm.Path("data/goodsimg/") + left_out));
    EXPECT_REFUSED(RestorePictures(dm, ""), "路径不存在");

    QFile::remove(dm.Path("saved/宽.jpg"));
    WriteFile(dm.Path("saved/宽.jpg"), Jpeg(5000, 8));
    // Now below 8 MB, the file gets past the size check and is turned down for its width of 5000
    // instead.
    EXPECT_REFUSED(RestorePictures(dm, "saved"), "宽.jpg（不是图片）");
}

TEST_F(FileBackup, ARestoreThatCannotBeWrittenWholeLeavesTheReportFolderAsItWas) {
    const ZipEntries shipped = ReadFolder(dm.Path("report"));
    // Three ways to fail while writing: a name used as both file and folder, a name of over 300
    // characters where common file systems allow 255 bytes, and a folder named like a template
    // already in the report folder.
    for (const ZipEntries& archive : {
             ZipEntries{{"结账打印.fr3", "<p>新</p>"}, {"结账打印.fr3/x.png", Png()}},
             ZipEntries{{"结账打印.fr3", "<p>新</p>"}, {QString(300, 'a') + ".png", Png()}},
             ZipEntries{{"结账打印.fr3", "<p>新</p>"}, {"后厨打印.fr3/x.png", Png()}},
         }) {
        WriteFile(dm.Path("crafted.zip"), PackZip(archive));
        EXPECT_REFUSED(RestoreReports(dm, "crafted.zip"), "无法");
        EXPECT_EQ(ReadFolder(dm.Path("report")), shipped);
        // No half-built or set-aside folder may remain beside the real one.
        EXPECT_EQ(QDir(dm.Path()).entryList({"report*"}), QStringList("report"));
    }
    // As a till that died while it put the new folder in place would leave it.
    ASSERT_TRUE(QDir().rename(dm.Path("report"), dm.Path("report.replaced")));
    WriteFile(dm.Path("crafted.zip"), PackZip({{"结账打印.fr3", "<p>新</p>"}, {"新/x.png", Png()}}));
    EXPECT_TRUE(RestoreReports(dm, "crafted.zip").isEmpty());
    EXPECT_EQ(ReadFile(dm.TemplatePath("结账打印")), "<p>新</p>");
    // One of the two files replaces a shipped template, so only the picture adds to the count. The
    // rest must have come from the folder that was set aside.
    EXPECT_EQ(ReadFolder(dm.Path("report")).size(), shipped.size() + 1);
    EXPECT_EQ(QDir(dm.Path()).entryList({"report*"}), QStringList("report"));
}

TEST_F(FileBackup, AnArchiveOfAnEarlierVersionGivesBackItsTemplatesAndPicturesAndNamesTheRest) {
    const QByteArray logo = Png();
    // The entry "logo" has no extension and must be known as a picture by its content, while
    // "a.fr3.so" merely has the template's ending in the middle of its name.
    WriteFile(dm.Path("old.zip"), PackZip({{"结账打印.fr3", "<p>旧</p>"},
                                           {"logo", logo},
                                           {"说明.txt", "text"},
                                           {"tools/run.sh", "rm -rf /"},
                                           {"tools/big.dat", QByteArray(6 << 20, 'x')},
                                           {"a.fr3.so", "x"}}));
    Open<TFbackup>(dm);
    SelectTab("报表恢复");
    Type("path", dm.Path("old.zip"));
    Click("恢复");
    ExpectMessage("以下文件不是报表模板或图片，没有恢复：\na.fr3.so、tools/big.dat、tools/run.sh、说明.txt");
    EXPECT_EQ(ReadFile(dm.TemplatePath("结账打印")), "<p>旧</p>");
    EXPECT_EQ(ReadFile(dm.Path("report/logo")), logo);
    for (const char* left_out : {"说明.txt", "tools", "a.fr3.so"})
        EXPECT_FALSE(QFile::exists(dm.Path("report/") + left_out));
}

TEST_F(FileBackup, TheBackupHoldsEveryPictureATemplatePrintsAndNothingTheRestoreWouldRefuse) {
    const QByteArray logo = Png();
    WriteFile(dm.Path("report/logo"), logo);
    WriteFile(dm.Path("report/pictures/店标"), Jpeg());
    WriteFile(dm.Path("report/说明.txt"), "text");
    const QString folder = BackUpReports(dm, "bak");
    // The folder goes first, so whatever is found afterwards came out of the archive.
    QDir(dm.Path("report")).removeRecursively();
    RestoreReports(dm, folder + "/rptkavrel.zip");
    EXPECT_EQ(ReadFile(dm.Path("report/logo")), logo);
    EXPECT_EQ(ReadFile(dm.Path("report/pictures/店标")), Jpeg());
    EXPECT_FALSE(QFile::exists(dm.Path("report/说明.txt")));

    const auto nine_pictures = [&] {
        // Nine times 3,900,000 bytes is 35,100,000, or 33.5 MB, though each file is just 3.7 MB.
        // The PNG at the start makes each count as a picture.
        for (int i = 1; i <= 9; ++i) WriteSparse(dm.Path(QString("report/%1.png").arg(i)), logo, 3'900'000);
    };
    const struct {
        std::function<void()> make;
        QString refusal;
    } cases[] = {
        {nine_pictures, "报表文件共 33.5 MB，超过 32 MB。其中最大的是：1.png（3.7 MB）、2.png（3.7 MB）"},
        {[&] { WriteSparse(dm.Path("report/大.jpg"), Jpeg(), qint64(3) << 30); },
         "报表文件共 3072.0 MB，超过 32 MB。其中最大的是：大.jpg（3072.0 MB）"},
        {[&] { WriteFile(dm.Path("report/深.fr3"), Nested(20).toUtf8()); },
         "报表模板中表格套表格超过 4 层，打印会非常慢，不能使用：深.fr3"},
    };
    for (const auto& [make, refusal] : cases) {
        // Cleared before make(), which writes into the report folder, so that each case meets its
        // own files and no earlier backup.
        QDir(dm.Path("report")).removeRecursively();
        QDir(dm.Path("bak")).removeRecursively();
        make();
        Open<TFbackup>(dm);
        SelectTab("报表备份");
        Type("path", dm.Path("bak"));
        Click("备份");
        ExpectMessage("报表恢复不能接受这样的备份，所以没有备份：\n" + refusal);
        // The check comes before anything is written: not even an empty backup folder may be left.
        EXPECT_TRUE(QDir(dm.Path("bak")).isEmpty()) << refusal.toStdString();
        Press(Qt::Key_Escape);
    }
}

}  // namespace
}  // namespace mensaro
