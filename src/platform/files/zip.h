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
    // All files taken together, counted as they come out of the archive rather than as its directory claims.
    qint64 most_bytes = qint64(512) << 20;
    qint64 most_files = 65535;  // all in the archive, taken or not
    // Sees the name and the size that the directory claims of every file before anything is unpacked. It
    // returns false to leave the file out unread, and throws to refuse the archive. Without it all are taken.
    std::function<bool(const QString& name, qint64 size)> take;
};

QByteArray PackZip(const ZipEntries& entries);
// Throws for a damaged archive, for one with a name that would lead out of the folder it is unpacked in, and
// for one beyond the limits.
ZipEntries UnpackZip(const QByteArray& archive, const UnpackLimits& limits = {});

// Every file in and below a folder, and the reverse.
ZipEntries ReadFolder(const QString& folder);
void WriteFolder(const QString& folder, const ZipEntries& entries);
// As WriteFolder, all or nothing: writes the entries over a copy of the folder made beside it, and puts the
// copy in the folder's place only once all is written, so that a failure leaves the folder as it was. Links
// in the folder stay links; what is neither a file nor a link (a pipe, a device) does not come along.
void WriteFolderAtOnce(const QString& folder, const ZipEntries& entries);

}  // namespace mensaro
