#include "platform/files/zip.h"

#include <zip.h>

#include <QDirIterator>

#include <memory>

#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/text/strings.h"

namespace mensaro {
namespace {

constexpr zip_uint64_t kMostUnpackedBytes = 512 * 1024 * 1024;
constexpr char kDamaged[] = "压缩文件已损坏或不是 zip 文件";

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Source SourceOf(const QByteArray& bytes) {
    return {zip_source_buffer_create(bytes.constData(), bytes.size(), 0, nullptr), zip_source_free};
}

Archive OpenArchive(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (!archive) throw Error(kDamaged);
    zip_source_keep(source.get());  // the archive has taken over one reference
    return archive;
}

QByteArray ReadEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                  zip_fclose);
    // Asking for one byte more reaches the end, where the checksum is compared.
    QByteArray bytes(entry.size + 1, Qt::Uninitialized);
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != zip_int64_t(entry.size) ||
        zip_fread(file.get(), bytes.data() + entry.size, 1) != 0) {
        throw Error(kDamaged);
    }
    bytes.chop(1);
    return bytes;
}

}  // namespace

QByteArray PackZip(const ZipEntries& entries) {
    if (entries.isEmpty()) return QByteArray("PK\5\6").append(18, '\0');  // libzip writes no empty archive

    const Source target = SourceOf({});
    Archive archive = OpenArchive(target, ZIP_TRUNCATE);
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        Source content = SourceOf(entry.value());
        if (zip_file_add(archive.get(), entry.key().toUtf8(), content.get(), ZIP_FL_ENC_UTF_8) < 0) {
            throw Error("无法压缩文件 " + entry.key());
        }
        content.release();
    }
    if (zip_close(archive.get()) != 0) throw Error("无法生成压缩文件");
    archive.release();

    zip_stat_t stat;
    zip_source_stat(target.get(), &stat);
    QByteArray bytes(stat.size, Qt::Uninitialized);
    zip_source_open(target.get());
    zip_source_read(target.get(), bytes.data(), bytes.size());
    zip_source_close(target.get());
    return bytes;
}

ZipEntries UnpackZip(const QByteArray& bytes) {
    if (bytes.isEmpty()) throw Error(kDamaged);
    const Source source = SourceOf(bytes);
    const Archive archive = OpenArchive(source, ZIP_RDONLY);
    ZipEntries entries;
    zip_uint64_t room = kMostUnpackedBytes;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), i, ZIP_FL_ENC_RAW, &entry) != 0 || entry.size > room)
            throw Error(kDamaged);
        room -= entry.size;
        const QString name = DecodeText(entry.name).replace('\\', '/');
        if (name.startsWith('/') || name.contains(':') || name.split('/').contains("..")) {
            throw Error("压缩文件中有不安全的路径：" + name);
        }
        if (!name.endsWith('/')) entries[name] = ReadEntry(archive.get(), entry);
    }
    return entries;
}

ZipEntries ReadFolder(const QString& folder) {
    ZipEntries entries;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        entries[QDir(folder).relativeFilePath(path)] = ReadFile(path);
    }
    return entries;
}

void WriteFolder(const QString& folder, const ZipEntries& entries) {
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        WriteFile(QDir(folder).filePath(entry.key()), entry.value());
    }
}

}  // namespace mensaro
