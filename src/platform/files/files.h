// Whole files, read and written with errors that name the file.
#pragma once

#include <QString>

namespace mensaro {

enum class Access { Shared, OwnerOnly };

QByteArray ReadFile(const QString& path);
// For files that others hand over: throws for what is no ordinary file (a device, a pipe) and for a file of
// more than `most_bytes`, reading no more than that.
QByteArray ReadSmallFile(const QString& path, qint64 most_bytes);
// Atomic: a crash leaves the old content or the new. Missing folders are made.
void WriteFile(const QString& path, const QByteArray& bytes, Access access = Access::Shared);
void AppendToFile(const QString& path, const QByteArray& bytes);
void MakeFolder(const QString& path);

// A size as people read it, in whole MB or KB: "32 MB".
QString SizeText(qint64 bytes);

// Whether a typed name can serve as a file's name on any system: no separators, no reserved characters.
bool IsPlainFileName(const QString& name);

}  // namespace mensaro
