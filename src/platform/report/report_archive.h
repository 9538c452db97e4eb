// Archives of the report folder: the templates, their pictures, and the copies that a change of template set
// keeps. The backups and the template sets unpack them into report/, so they hold nothing else.
#pragma once

#include "platform/files/zip.h"

namespace mensaro {

// A whole report folder packs into a few hundred KB.
inline constexpr qint64 kMostReportArchiveBytes = qint64(32) << 20;
inline constexpr qint64 kMostReportArchiveFiles = 4096;

// Whether a file of this name belongs in the report folder.
bool IsReportFile(const QString& name);

// Reads a split archive of the report folder. Throws, before anything is written, for a damaged archive, one
// that unpacks beyond kMostReportArchiveBytes or kMostReportArchiveFiles, and one holding any other kind of
// file.
ZipEntries ReadReportArchive(const QString& path);

}  // namespace mensaro
