// Runs code that a damaged file could crash or stall in a process of its own, so that the till survives it.
#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <optional>

namespace mensaro {

// What `work` returns; nothing if it throws, crashes or runs past `limit`. It works on a copy of this
// process, so it must touch neither windows nor the database.
std::optional<QByteArray> RunInChildProcess(std::chrono::seconds limit,
                                            const std::function<QByteArray()>& work);

// Tells how many of how many steps are done.
using ChildReport = std::function<void(qint64 done, qint64 total)>;
// Hears the latest report in this process, at least every tenth of a second while the work runs; false stops
// the work.
using ChildProgress = std::function<bool(qint64 done, qint64 total)>;

struct ChildOutcome {
    std::optional<QByteArray> answer;  // as above
    bool stopped = false;              // by `progress`
};

ChildOutcome RunInChildProcess(std::chrono::seconds limit,
                               const std::function<QByteArray(const ChildReport&)>& work,
                               const ChildProgress& progress);

}  // namespace mensaro
