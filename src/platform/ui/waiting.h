// Work that runs on threads of its own while the windows keep painting, so that a slow device costs the
// cashier time but never a frozen till.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace mensaro {

// The event loop that runs while the till waits is a child of the application object with this name.
inline constexpr char kWaitingLoop[] = "waitingForWork";

struct Task {
    std::function<void()> work;  // on a thread of its own
    std::function<void()> then;  // on the waiting thread, as soon as `work` has ended, or empty
};

// Runs each task and returns when all have ended; neither part may throw. Meanwhile the event loop runs
// without the cashier's input, and once the wait can be noticed, a note on top says `what` the till waits
// for and keeps the windows from taking clicks and keys.
void WaitFor(const QString& what, std::vector<Task> tasks);

}  // namespace mensaro
