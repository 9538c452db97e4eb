/*
 * Saves a snapshot of the database in a new time-stamped folder, then deletes the oldest such
 * folders beyond the configured number. Deletion starts only once the new snapshot is written, so
 * a failed backup costs no older one.
 */
#include "tableservice/map/auto_backup.h"

#include <QRegularExpression>

#include "core/shop_schema.h"
#include "platform/db/snapshot.h"

namespace mensaro {
namespace {

constexpr int kDefaultBackupsKept = 5;

void WriteBackup(Tdm& dm, const QDir& folder, const QString& name) {
    // This throws before the try block, so a folder that already had this name is not deleted by
    // the cleanup below.
    if (!folder.mkdir(name)) throw Error("无法建立文件夹 " + folder.filePath(name));
    try {
        SaveSnapshot(dm.db, ShopSchema(), folder.filePath(name + "/sqlkavrel.dat"));
    } catch (const Error&) {
        // A half-written folder would match the pattern in BackupsIn and count as a backup.
        QDir(folder.filePath(name)).removeRecursively();
        throw;
    }
}

// Oldest first.
QStringList BackupsIn(const QDir& folder) {
    // Must match the name built in AutoBackup, such as "auto2024_03_05 18_30_00"; a folder named
    // otherwise is never deleted.
    static const QRegularExpression pattern(R"(^auto\d{4}(_\d\d){2} \d\d(_\d\d){2}$)");
    return folder.entryList(QDir::Dirs | QDir::NoSymLinks, QDir::Time | QDir::Reversed).filter(pattern);
}

// A folder inside it is somebody's own, and stops the removal.
bool RemoveBackup(const QDir& folder, const QString& name) {
    QDir backup(folder.filePath(name));
    for (const QString& file : backup.entryList(QDir::Files | QDir::Hidden)) backup.remove(file);
    // rmdir removes only an empty folder, so a remaining subfolder makes it return false.
    return folder.rmdir(name);
}

}  // namespace

void AutoBackup(Tdm& dm) {
    const QString usual = dm.Path("autobak");
    const QString path = dm.ini.ReadString("autobak", "path", usual);
    // Only the usual folder is created on demand; another configured path has to exist already.
    if (QDir(path) == QDir(usual)) MakeFolder(usual);
    const QDir folder(dm.Path(path));
    if (path.isEmpty() || !folder.exists()) {
        throw Refusal("自动备份的备份路径不存在，自动备份失败，请再系统中设置中指定正确的备份路径");
    }

    const QString name = "auto" + dm.Now().toString("yyyy_MM_dd HH_mm_ss");
    FailingAs("自动备份失败，请选择手动备份", [&] { WriteBackup(dm, folder, name); });

    QStringList older = BackupsIn(folder);
    older.removeAll(name);
    // The new backup counts too: with 5 to keep and 5 older ones, one is deleted and 4 remain
    // beside it. The minimum of 1 also ends the loop below, which at 0 would go on with an empty
    // list.
    const int kept = std::max(1, dm.ini.ReadInt("autobak", "fileCount", kDefaultBackupsKept));
    QStringList stuck;
    while (older.size() >= kept) {
        // A folder that resists is noted and the loop goes on, so it does not keep the others from
        // being deleted.
        if (const QString oldest = older.takeFirst(); !RemoveBackup(folder, oldest)) stuck << oldest;
    }
    if (!stuck.isEmpty()) throw Error("自动备份已完成，但无法删除旧的备份：\n" + stuck.join('\n'));
}

}  // namespace mensaro
