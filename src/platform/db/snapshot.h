// Backups: an SQLite file holding every table, written from and restored into either engine.
#pragma once

#include "platform/db/schema.h"

namespace mensaro {

// Told how many of how many rows are copied. It must not use the database.
using Progress = std::function<void(qint64 done, qint64 total)>;

// Copies one consistent state while other tills go on writing. The file appears only when it is complete.
void SaveSnapshot(Database& db, const Schema& schema, const QString& file, const Progress& progress = {});

// Checks the file, then replaces every table in one transaction. A file must hold, as ordinary tables, every
// table and column of the schema's version that wrote it, and no later version than `schema`'s; what came
// after its version ends up empty or at its defaults. Every value must be one that its column holds on both
// engines. Nothing in the file runs, and a file that is damaged or no backup is refused in words of its own.
void RestoreSnapshot(Database& db, const Schema& schema, const QString& file, const Progress& progress = {});

}  // namespace mensaro
