// Zip archives, packed and unpacked in memory.
#pragma once

#include <QMap>
#include <QString>

namespace mensaro {

// File contents by their names inside the archive, with "/" between folders.
using ZipEntries = QMap<QString, QByteArray>;

QByteArray PackZip(const ZipEntries& entries);
// Throws for a damaged archive, and for one with a name that would lead out of the folder it is unpacked in.
ZipEntries UnpackZip(const QByteArray& archive);

// Every file in and below a folder, and the reverse.
ZipEntries ReadFolder(const QString& folder);
void WriteFolder(const QString& folder, const ZipEntries& entries);

}  // namespace mensaro
