// Backing up and restoring the database, the report templates and the dish pictures.
#pragma once

#include "core/tdm.h"
#include "platform/db/snapshot.h"

namespace mensaro {

// Each makes a new folder in `path`, named after the moment, and returns it. The report backup holds the
// templates and every picture in report/, whatever its name, and is refused, naming what stands in the way,
// when 报表恢复 would refuse it.
QString BackUpDatabase(Tdm& dm, const QString& path, const Progress& progress = {});
QString BackUpReports(Tdm& dm, const QString& path);

// All or nothing; the database only while no other till is connected.
void RestoreDatabase(Tdm& dm, const QString& file, const Progress& progress = {});
// Returns the files of the archive that are no templates or pictures, which it left out.
QStringList RestoreReports(Tdm& dm, const QString& file);

// Both copy every picture that is one and of a sensible size, and then throw an error naming the files that
// they left out.
void BackUpPictures(Tdm& dm, const QString& backup_folder, const Progress& progress = {});
void RestorePictures(Tdm& dm, const QString& folder, const Progress& progress = {});

}  // namespace mensaro
