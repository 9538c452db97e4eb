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
    if (!file.isOpen() || file.error() != QFile::NoError)
        throw Error(QString("无法读取文件 %1：%2").arg(path, file.errorString()));
    return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes, Access access) {
    MakeFolder(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) FailWriting(file);
    if (access == Access::OwnerOnly) file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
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

bool IsPlainFileName(const QString& name) {
    static const QRegularExpression kReserved(R"([\\/:*?"<>|\x00-\x1f])");
    return !name.isEmpty() && name != "." && name != ".." && !name.contains(kReserved);
}

}  // namespace mensaro
