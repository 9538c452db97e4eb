#include "settings/maintenance/backup.h"

#include <QScopeGuard>

#include "core/shop_identity.h"
#include "core/shop_schema.h"
#include "platform/files/files.h"
#include "platform/files/split_zip.h"
#include "platform/report/report_archive.h"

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

void CopyPictures(const QDir& from, const QDir& to, const Progress& progress) {
    MakeFolder(to.path());
    const QStringList names = from.entryList({"*.jpg"}, QDir::Files);
    QStringList failed;
    qint64 done = 0;
    for (const QString& name : names) {
        try {
            WriteFile(to.filePath(name), ReadFile(from.filePath(name)));
        } catch (const Error&) {
            failed << name;
        }
        if (progress) progress(++done, names.size());
    }
    if (!failed.isEmpty()) throw Error("以下图片未能复制：\n" + failed.join("、"));
}

}  // namespace

QString BackUpDatabase(Tdm& dm, const QString& path, const Progress& progress) {
    return WriteBackup(dm, path, {}, [&](const QDir& folder) {
        SaveSnapshot(dm.db, ShopSchema(), folder.filePath("sqlkavrel.dat"), progress);
    });
}

QString BackUpReports(Tdm& dm, const QString& path) {
    return WriteBackup(dm, path, "report_", [&](const QDir& folder) {
        ZipEntries reports = ReadFolder(dm.Path("report"));
        // What a restore would refuse stays out, so that every backup can be restored.
        reports.removeIf([](const auto& file) { return !IsReportFile(file.key()); });
        WriteSplitZip(folder.filePath("rptkavrel.zip"), reports);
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

void RestoreReports(Tdm& dm, const QString& file) {
    if (file.isEmpty()) throw Refusal("请选择备份文件");
    if (!file.endsWith(".zip")) throw Refusal("请选择正确的备份文件");
    WriteFolder(dm.Path("report"), ReadReportArchive(dm.Path(file)));
}

void BackUpPictures(Tdm& dm, const QString& backup_folder, const Progress& progress) {
    CopyPictures(dm.Path(kPictures), backup_folder + "/goodsimg", progress);
}

void RestorePictures(Tdm& dm, const QString& folder, const Progress& progress) {
    if (folder.isEmpty() || !QFileInfo(dm.Path(folder)).isDir()) throw Refusal("路径不存在");
    CopyPictures(dm.Path(folder), dm.Path(kPictures), progress);
}

}  // namespace mensaro
