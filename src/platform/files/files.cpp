/*
 * Reads and writes whole files and turns failures into an Error that names the path. Both writers
 * make the folder first; WriteFile then replaces the target by way of a temporary file, while
 * AppendToFile adds to it in place.
 */
#include "platform/files/files.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include "platform/error.h"

namespace mensaro {
namespace {

[[noreturn]] void FailWriting(const QFileDevice& file) {
    throw Error(QString("无法写入文件 %1：%2").arg(file.fileName(), file.errorString()));
}

}  // namespace

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // An empty file also gives empty bytes, so failure is told by the state of `file`, not by the
    // result.
    if (!file.isOpen() || file.error() != QFile::NoError)
        throw Error(QString("无法读取文件 %1：%2").arg(path, file.errorString()));
    return bytes;
}

QByteArray ReadSmallFile(const QString& path, qint64 most_bytes) {
    // A pipe would make opening wait for a writer, a device would never end.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) throw Error("不是普通文件：" + path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        throw Error(QString("无法读取文件 %1：%2").arg(path, file.errorString()));
    // One byte more than allowed is enough to tell a file that is too large from one that just
    // fits.
    const QByteArray bytes = file.read(most_bytes + 1);
    if (file.error() != QFile::NoError)
        throw Error(QString("无法读取文件 %1：%2").arg(path, file.errorString()));
    if (bytes.size() > most_bytes)
        throw Error(QString("文件太大（超过 %1）：%2").arg(SizeText(most_bytes), path));
    return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes, Access access) {
    MakeFolder(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) FailWriting(file);
    // Set before the first byte is written, so that the content does not lie in the temporary file
    // under wider permissions.
    if (access == Access::OwnerOnly) file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // The old file stays untouched until the commit.
    if (file.write(bytes) != bytes.size() || !file.commit()) FailWriting(file);
}

void AppendToFile(const QString& path, const QByteArray& bytes) {
    MakeFolder(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(bytes) != bytes.size() || !file.flush())
        FailWriting(file);
}

void MakeFolder(const QString& path) {
    if (!QDir().mkpath(path)) throw Error("无法创建文件夹 " + path);
}

QString SizeText(qint64 bytes) {
    constexpr qint64 kKb = 1024;
    // MB round down and KB round up: 1,572,864 bytes read as 1 MB, a single byte as 1 KB.
    if (bytes >= kKb * kKb) return QString("%1 MB").arg(bytes / (kKb * kKb));
    return QString("%1 KB").arg((bytes + kKb - 1) / kKb);
}

bool IsPlainFileName(const QString& name) {
    static const QRegularExpression kReserved(R"([\\/:*?"<>|\x00-\x1f])");
    // The two dot names hold no reserved character but stand for folders.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains(kReserved);
}

}  // namespace mensaro
