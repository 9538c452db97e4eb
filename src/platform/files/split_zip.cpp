#include "platform/files/split_zip.h"

#include <QFileInfo>

#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/text/strings.h"

namespace mensaro {
namespace {

constexpr qsizetype kFirstPartSize = 700000;
constexpr qsizetype kFurtherPartSize = 1457600;

QString FurtherPart(const QString& path, int number) {
    return path.chopped(QFileInfo(path).suffix().size()) + "z" + ZeroPad(number, 2);
}

}  // namespace

void WriteSplitZip(const QString& path, const ZipEntries& entries) {
    const QByteArray archive = PackZip(entries);
    WriteFile(path, archive.left(kFirstPartSize));
    int number = 1;
    for (qsizetype at = kFirstPartSize; at < archive.size(); at += kFurtherPartSize) {
        WriteFile(FurtherPart(path, number++), archive.mid(at, kFurtherPartSize));
    }
    // What is left of a longer archive of the same name would be read as part of this one.
    for (; QFile::exists(FurtherPart(path, number)); ++number) {
        if (!QFile::remove(FurtherPart(path, number)))
            throw Error("无法删除文件 " + FurtherPart(path, number));
    }
}

ZipEntries ReadSplitZip(const QString& path, const UnpackLimits& limits) {
    // Packed, the files take no more room than unpacked, but for the archive's directory.
    const qint64 most_packed = limits.most_bytes + limits.most_bytes / 16 + (1 << 20);
    QByteArray archive = ReadSmallFile(path, most_packed);
    for (int number = 1; QFile::exists(FurtherPart(path, number)); ++number) {
        archive += ReadSmallFile(FurtherPart(path, number), most_packed);
        if (archive.size() > most_packed)
            throw Error(QString("压缩文件太大（超过 %1）：%2").arg(SizeText(most_packed), path));
    }
    return UnpackZip(archive, limits);
}

}  // namespace mensaro
