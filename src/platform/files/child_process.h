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

}  // namespace mensaro
