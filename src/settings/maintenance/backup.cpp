#include "settings/maintenance/backup.h"

#include <QDirIterator>
#include <QScopeGuard>

#include "core/shop_identity.h"
#include "core/shop_schema.h"
#include "platform/files/files.h"
#include "platform/files/pictures.h"
#include "platform/files/split_zip.h"
#include "platform/report/report_archive.h"
#include "platform/report/report_document.h"

namespace mensaro {
namespace {

constexpr char kPictures[] = "data/goodsimg";
constexpr char kNoFolder[] = "不能创建备份路径！";

// A backup that fails leaves no folder that could be taken for a good one.
QString WriteBackup(Tdm& dm, const QString& path, const QString& prefix,
                    const std::function<void(const QDir&)>& write) {
    if (path.trimmed().isEmpty()) throw Refusal("请指定备份路径！");
    const QDir parent(dm.Path(path.trimmed().replace('\\', '/')));
    if (!parent.mkpath(".")) throw Refusal(kNoFolder);
    if (QDir(dm.Path("data")).isEmpty(QDir::Files)) throw Refusal("没有找到目标文件！");
    const QString name = prefix + dm.Now().toString("yyyy_MM_dd HH_mm_ss");
    if (!parent.mkdir(name)) throw Refusal(kNoFolder);

    QDir folder(parent.filePath(name));
    auto remove_folder = qScopeGuard([&] { folder.removeRecursively(); });
    write(folder);
    remove_folder.dismiss();
    return folder.path();
}

// A dish picture is stored at 1024 by 660 pixels; these leave room for one made by other programs.
constexpr qint64 kMostDishPictureBytes = qint64(8) << 20;
constexpr int kMostDishPictureSide = 4096;

// Copies each picture that is one and of a sensible size, and names the files that it left out.
void CopyPictures(const QDir& from, const QDir& to, const Progress& progress) {
    MakeFolder(to.path());
    const QStringList names = from.entryList({"*.jpg"}, QDir::Files);
    QStringList left_out;
    qint64 done = 0;
    for (const QString& name : names) {
        const QString path = from.filePath(name);
        if (QFileInfo(path).size() > kMostDishPictureBytes) {
            left_out << name + "（超过 " + SizeText(kMostDishPictureBytes) + "）";
        } else {
            try {
                const QByteArray bytes = ReadSmallFile(path, kMostDishPictureBytes);
                if (IsPicture(bytes, kMostDishPictureSide)) {
                    WriteFile(to.filePath(name), bytes);
                } else {
                    left_out << name + "（不是图片）";
                }
            } catch (const Error&) {
                left_out << name + "（无法复制）";
            }
        }
        if (progress) progress(++done, names.size());
    }
    if (!left_out.isEmpty()) throw Error("以下图片没有复制：\n" + left_out.join("、"));
}

// What of the report folder a template can print, as 报表恢复 takes it back, or a refusal that names what
// stands in the way. Checked by the sizes first, so that nothing too large is read.
ZipEntries ReportFiles(const QString& folder) {
    QMap<QString, qint64> sizes;
    ZipEntries files;
    for (QDirIterator found(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         found.hasNext();) {
        const QFileInfo file(found.next());
        const QString name = QDir(folder).relativeFilePath(file.filePath());
        if (IsReportFile(name)) {
            sizes[name] = file.size();
        } else if (file.size() <= kMostPictureBytes) {
            // A picture is known by its content, whatever its name.
            const QByteArray content = ReadSmallFile(file.filePath(), kMostPictureBytes);
            if (IsReportFile(name, content)) {
                sizes[name] = content.size();
                files[name] = content;
            }
        }
    }
    // Nothing is written that a restore would refuse.
    const auto check = [](const auto& check_files) {
        try {
            check_files();
        } catch (const Error& error) {
            throw Refusal("报表恢复不能接受这样的备份，所以没有备份：\n" + error.Text() +
                          "\n请先移走或改正这些文件，再备份。");
        }
    };
    check([&] { CheckReportFileSizes(sizes); });
    for (auto file = sizes.cbegin(); file != sizes.cend(); ++file) {
        if (!files.contains(file.key()))
            files[file.key()] = ReadSmallFile(QDir(folder).filePath(file.key()), kMostReportArchiveBytes);
    }
    check([&] { CheckReportFiles(files); });
    return files;
}

}  // namespace

QString BackUpDatabase(Tdm& dm, const QString& path, const Progress& progress) {
    return WriteBackup(dm, path, {}, [&](const QDir& folder) {
        SaveSnapshot(dm.db, ShopSchema(), folder.filePath("sqlkavrel.dat"), progress);
    });
}

QString BackUpReports(Tdm& dm, const QString& path) {
    return WriteBackup(dm, path, "report_", [&](const QDir& folder) {
        WriteSplitZip(folder.filePath("rptkavrel.zip"), ReportFiles(dm.Path("report")));
    });
}

void RestoreDatabase(Tdm& dm, const QString& file, const Progress& progress) {
    if (!QFileInfo(dm.Path(file)).isFile()) throw Refusal("文件不存在，不能恢复");
    FailingAs("数据恢复失败！", [&] {
        if (dm.db.HasOtherClients()) throw Error("还有其它收银端连接着数据库，请先将它们退出。");
        RestoreSnapshot(dm.db, ShopSchema(), dm.Path(file), progress);
    });
    UpgradeSchema(dm);
    dm.LoadAllSettings();
    LoadShopIdentity(dm);
}

QStringList RestoreReports(Tdm& dm, const QString& file) {
    if (file.isEmpty()) throw Refusal("请选择备份文件");
    if (!file.endsWith(".zip")) throw Refusal("请选择正确的备份文件");
    const ReportArchive archive = ReadReportArchive(dm.Path(file));
    FailingAs("报表恢复失败，原有的报表没有改动",
              [&] { WriteFolderAtOnce(dm.Path("report"), archive.files); });
    return archive.left_out;
}

void BackUpPictures(Tdm& dm, const QString& backup_folder, const Progress& progress) {
    CopyPictures(dm.Path(kPictures), backup_folder + "/goodsimg", progress);
}

void RestorePictures(Tdm& dm, const QString& folder, const Progress& progress) {
    if (folder.isEmpty() || !QFileInfo(dm.Path(folder)).isDir()) throw Refusal("路径不存在");
    CopyPictures(dm.Path(folder), dm.Path(kPictures), progress);
}

}  // namespace mensaro
