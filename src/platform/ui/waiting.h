// Work that runs on threads of its own while the windows keep painting, so that a slow device costs the
// cashier time but never a frozen till.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace mensaro {

// The event loop that runs while the till waits is a child of the application object with this name.
inline constexpr char kWaitingLoop[] = "waitingForWork";

// Runs each task on a thread of its own and returns when all have ended; a task must not throw. Meanwhile
// the event loop runs without the cashier's input, and once the wait can be noticed, a note on top says
// `what` the till waits for and keeps the windows from taking clicks and keys.
void WaitFor(const QString& what, std::vector<std::function<void()>> tasks);

}  // namespace mensaro
