// Zip archives, packed and unpacked in memory.
#pragma once

#include <QMap>
#include <QString>

#include <functional>

namespace mensaro {

// File contents by their names inside the archive, with "/" between folders.
using ZipEntries = QMap<QString, QByteArray>;

// What an archive from outside may unpack to.
struct UnpackLimits {
    // All files together, counted as they come out of the archive rather than as its directory claims.
    qint64 most_bytes = qint64(512) << 20;
    qint64 most_files = 65535;
    // Sees the name of every file before anything is unpacked, and throws to refuse the archive.
    std::function<void(const QString& name)> check_name;
};

QByteArray PackZip(const ZipEntries& entries);
// Throws for a damaged archive, for one with a name that would lead out of the folder it is unpacked in, and
// for one beyond the limits.
ZipEntries UnpackZip(const QByteArray& archive, const UnpackLimits& limits = {});

// Every file in and below a folder, and the reverse.
ZipEntries ReadFolder(const QString& folder);
void WriteFolder(const QString& folder, const ZipEntries& entries);

}  // namespace mensaro
