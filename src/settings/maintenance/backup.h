// Backing up and restoring the database, the report templates and the dish pictures.
#pragma once

#include "core/tdm.h"
#include "platform/db/snapshot.h"

namespace mensaro {

// Each makes a new folder in `path`, named after the moment, and returns it.
QString BackUpDatabase(Tdm& dm, const QString& path, const Progress& progress = {});
QString BackUpReports(Tdm& dm, const QString& path);

// All or nothing, and only while no other till is connected.
void RestoreDatabase(Tdm& dm, const QString& file, const Progress& progress = {});
void RestoreReports(Tdm& dm, const QString& file);

// Both copy all that they can, and then throw an error naming the pictures that failed.
void BackUpPictures(Tdm& dm, const QString& backup_folder, const Progress& progress = {});
void RestorePictures(Tdm& dm, const QString& folder, const Progress& progress = {});

}  // namespace mensaro
