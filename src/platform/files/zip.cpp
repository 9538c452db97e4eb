/*
 * Packs and unpacks zip archives in memory through libzip, and moves the same map of names to
 * contents into and out of folders. Unpacking takes two passes: the first checks names, counts and
 * claimed sizes of the whole directory, the second unpacks what was taken against the room that is
 * left. Smart pointers own the libzip objects and let go of them where libzip takes over.
 * Replacing a folder works on a copy beside it and ends in two renames.
 */
#include "platform/files/zip.h"

#include <zip.h>

#include <QDirIterator>
#include <QScopeGuard>

#include <memory>

#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/text/strings.h"

namespace mensaro {
namespace {

constexpr char kDamaged[] = "压缩文件已损坏或不是 zip 文件";

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The source points into `bytes` without copying or owning them, so they have to outlive it.
Source SourceOf(const QByteArray& bytes) {
    return {zip_source_buffer_create(bytes.constData(), bytes.size(), 0, nullptr), zip_source_free};
}

// The caller's source and the archive each hold a reference afterwards, which lets PackZip read
// its target once the archive is closed.
Archive OpenArchive(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (!archive) throw Error(kDamaged);
    zip_source_keep(source.get());  // the archive has taken over one reference
    return archive;
}

[[noreturn]] void FailTooLarge(qint64 most_bytes) {
    throw Error("压缩文件解压后超过 " + SizeText(most_bytes) + "，不能使用");
}

// Reads in pieces and counts what comes out, so that a directory that understates a size cannot make it
// unpack further than `room`.
QByteArray ReadEntry(zip_t* archive, const zip_stat_t& entry, qint64 room, qint64 most_bytes) {
    constexpr qint64 kPiece = 64 * 1024;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                  zip_fclose);
    if (!file) throw Error(kDamaged);
    QByteArray bytes;
    // A claimed size reserves no more than the room that is left.
    bytes.reserve(qMin<qint64>(entry.size, room));
    for (;;) {
        const qsizetype at = bytes.size();
        bytes.resize(at + kPiece);
        const zip_int64_t read = zip_fread(file.get(), bytes.data() + at, kPiece);
        if (read < 0) throw Error(kDamaged);  // also where the checksum at the end does not match
        bytes.resize(at + read);
        // Checked after each piece, so at most 64 KiB beyond `room` are unpacked before it fails.
        if (bytes.size() > room) FailTooLarge(most_bytes);
        if (read == 0) break;
    }
    if (zip_uint64_t(bytes.size()) != entry.size) throw Error(kDamaged);
    return bytes;
}

QString SafeName(const zip_stat_t& entry) {
    // Backslashes are turned first, so that "..\a" is refused like "../a". Only a whole part
    // counts as "..": "a..b/c" passes.
    const QString name = DecodeText(entry.name).replace('\\', '/');
    if (name.startsWith('/') || name.contains(':') || name.split('/').contains("..")) {
        throw Error("压缩文件中有不安全的路径：" + name);
    }
    return name;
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
        // Once added, the content belongs to the archive; when adding fails it is still ours to
        // free.
        content.release();
    }
    // libzip reads the contents only here, so `entries` must stay unchanged until then. A
    // successful close also frees the archive, hence the release below; after a failed one the
    // pointer discards it.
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

ZipEntries UnpackZip(const QByteArray& bytes, const UnpackLimits& limits) {
    if (bytes.isEmpty()) throw Error(kDamaged);
    const Source source = SourceOf(bytes);
    const Archive archive = OpenArchive(source, ZIP_RDONLY);
    QList<std::pair<QString, zip_stat_t>> files;
    qint64 declared = 0;
    qint64 counted = 0;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), i, ZIP_FL_ENC_RAW, &entry) != 0) throw Error(kDamaged);
        const QString name = SafeName(entry);
        // Entries for folders are checked for their name but neither counted nor unpacked.
        if (name.endsWith('/')) continue;
        if (++counted > limits.most_files)
            throw Error(QString("压缩文件中的文件超过 %1 个，不能使用").arg(limits.most_files));
        if (limits.take && !limits.take(name, qint64(entry.size))) continue;
        // Capping the claim keeps the sum from overflowing and still refuses it: with a limit of
        // 100, a claim of 500 counts as 101.
        declared += qint64(qMin<zip_uint64_t>(entry.size, limits.most_bytes + 1));
        if (declared > limits.most_bytes) FailTooLarge(limits.most_bytes);
        files.emplace_back(name, entry);
    }
    ZipEntries entries;
    qint64 room = limits.most_bytes;
    for (const auto& [name, entry] : files) {
        entries[name] = ReadEntry(archive.get(), entry, room, limits.most_bytes);
        // When two entries come to the same name the later one replaces the earlier, but both use
        // up room.
        room -= entries[name].size();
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
    // Files in the folder that the entries do not name are left alone.
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        WriteFile(QDir(folder).filePath(entry.key()), entry.value());
    }
}

void WriteFolderAtOnce(const QString& folder, const ZipEntries& entries) {
    // A trailing slash has to go, or the two names below would lie inside the folder instead of
    // beside it.
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    const QString copy = path + ".writing";
    const QString old = path + ".replaced";
    // What a till that died here left. Between the two renames below, the folder itself stands aside.
    if (!QFileInfo::exists(path) && QFileInfo::exists(old) && !QDir().rename(old, path))
        throw Error("无法替换文件夹 " + path);
    // Must come after the recovery above, since `old` may have been the only complete folder.
    for (const QString& leftover : {copy, old}) QDir(leftover).removeRecursively();
    auto remove_copy = qScopeGuard([&] { QDir(copy).removeRecursively(); });

    MakeFolder(copy);
    const QDir from(path);
    // QDir::System is what lists broken links; it brings in pipes and devices too, which are
    // skipped below.
    for (QDirIterator files(path, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
         files.hasNext();) {
        const QFileInfo file(files.next());
        const QString target = QDir(copy).filePath(from.relativeFilePath(file.filePath()));
        if (!file.isSymLink() && !file.isFile()) continue;
        MakeFolder(QFileInfo(target).absolutePath());
        // A relative link comes out absolute, as symLinkTarget gives the full path.
        const bool copied = file.isSymLink() ? QFile::link(file.symLinkTarget(), target)
                                             : QFile::copy(file.filePath(), target);
        if (!copied) throw Error("无法复制文件 " + file.filePath());
    }
    WriteFolder(copy, entries);

    const bool existed = QFileInfo::exists(path);
    // The folder has to move aside first, because a rename does not replace a folder that has
    // content. If the second rename fails, this one is undone.
    if (existed && !QDir().rename(path, old)) throw Error("无法替换文件夹 " + path);
    if (!QDir().rename(copy, path)) {
        if (existed) QDir().rename(old, path);
        throw Error("无法替换文件夹 " + path);
    }
    remove_copy.dismiss();
    QDir(old).removeRecursively();
}

}  // namespace mensaro
