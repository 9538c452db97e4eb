// The shop's database, on either engine, as far as running a script needs it.
#pragma once

#include <QDir>

#include <memory>

namespace brevanto {

// Failures throw std::runtime_error with the engine's own text.
class ScriptDatabase {
public:
    // Connects as [connection] of the folder's settings file says. It never creates a database.
    static std::unique_ptr<ScriptDatabase> Open(const QDir& program_folder);

    ScriptDatabase() = default;
    ScriptDatabase(const ScriptDatabase&) = delete;
    virtual ~ScriptDatabase() = default;

    // Hands the script over whole, and returns how many rows its statements changed. The first error stops it
    // and ends a transaction that the script had begun, whose locks would otherwise hold up every till.
    virtual qint64 Run(const QString& script) = 0;
};

}  // namespace brevanto
