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

ZipEntries ReadSplitZip(const QString& path) {
    QByteArray archive = ReadFile(path);
    for (int number = 1; QFile::exists(FurtherPart(path, number)); ++number) {
        archive += ReadFile(FurtherPart(path, number));
    }
    return UnpackZip(archive);
}

}  // namespace mensaro
