// Whole files, read and written with errors that name the file.
#pragma once

#include <QString>

namespace mensaro {

enum class Access { Shared, OwnerOnly };

QByteArray ReadFile(const QString& path);
// Atomic: a crash leaves the old content or the new. Missing folders are made.
void WriteFile(const QString& path, const QByteArray& bytes, Access access = Access::Shared);
void AppendToFile(const QString& path, const QByteArray& bytes);
void MakeFolder(const QString& path);

// Whether a typed name can serve as a file's name on any system: no separators, no reserved characters.
bool IsPlainFileName(const QString& name);

}  // namespace mensaro
