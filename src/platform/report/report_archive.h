// Archives of the report folder: the templates, their pictures, and the copies that a change of template set
// keeps. The backups and the template sets unpack them into report/, so they hold nothing else.
#pragma once

#include "platform/files/zip.h"

namespace mensaro {

// A whole report folder packs into a few hundred KB.
inline constexpr qint64 kMostReportArchiveBytes = qint64(32) << 20;
inline constexpr qint64 kMostReportArchiveFiles = 4096;

// Whether a file of this name belongs in the report folder: a template, a picture or a kept copy by its name.
bool IsReportFile(const QString& name);
// The same, or a picture that a page may show by its content, whatever its name.
bool IsReportFile(const QString& name, const QByteArray& content);

// Throws, naming the files that stand in the way, for files that an archive of the report folder may not hold
// together: beyond kMostReportArchiveBytes or kMostReportArchiveFiles, or a template that nests too deep to
// be printed.
void CheckReportFiles(const ZipEntries& files);
// The first part of that, by the files' sizes alone, so that nothing need be read for it.
void CheckReportFileSizes(const QMap<QString, qint64>& sizes);

struct ReportArchive {
    ZipEntries files;
    QStringList left_out;  // what else the archive holds, not unpacked
};

// Reads a split archive of the report folder. Throws, before anything is written, for a damaged archive and
// for files that CheckReportFiles refuses. Other files than templates, pictures and kept copies, which
// archives of earlier versions held, are left out.
ReportArchive ReadReportArchive(const QString& path);

}  // namespace mensaro
