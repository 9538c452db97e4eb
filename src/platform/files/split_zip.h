// Zip archives on the disk, cut into parts that each fit a small medium.
#pragma once

#include "platform/files/zip.h"

namespace mensaro {

// The first 700,000 bytes go to `path` ("name.zip"), and the rest to "name.z01", "name.z02" ... of at most
// 1,457,600 bytes each. A small archive is therefore an ordinary zip file.
void WriteSplitZip(const QString& path, const ZipEntries& entries);

// Throws as UnpackZip does, also when a part is missing or is no ordinary file.
ZipEntries ReadSplitZip(const QString& path, const UnpackLimits& limits = {});

}  // namespace mensaro
