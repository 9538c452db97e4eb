#include "platform/db/statement_deadline.h"

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <sys/socket.h>
#endif

namespace mensaro {
namespace {

// Wakes whoever waits on the socket. Unlike closing it, this leaves the descriptor to the client library,
// which closes it itself when it sees the connection end.
void ShutSocket(qintptr socket) {
#ifdef Q_OS_WIN
    ::shutdown(static_cast<SOCKET>(socket), SD_BOTH);
#else
    ::shutdown(static_cast<int>(socket), SHUT_RDWR);
#endif
}

// How late the deadline may pass: by a tenth of its limit.
constexpr int kLooksPerLimit = 10;

}  // namespace

StatementDeadline::StatementDeadline(qintptr socket, std::chrono::milliseconds limit)
    : socket_(socket), limit_(limit), guard_([this] { Guard(); }) {}

StatementDeadline::~StatementDeadline() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    ending_changed_.notify_one();
    guard_.join();
}

void StatementDeadline::Arm() {
    // Never kDisarmed: the clock started long before.
    armed_at_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
}

void StatementDeadline::Disarm() {
    armed_at_.store(kDisarmed, std::memory_order_relaxed);
}

void StatementDeadline::Guard() {
    const Clock::duration look_every = limit_ / kLooksPerLimit;
    std::unique_lock lock(mutex_);
    while (!ending_changed_.wait_for(lock, look_every, [this] { return ending_; })) {
        const Clock::rep armed_at = armed_at_.load(std::memory_order_relaxed);
        if (armed_at == kDisarmed || Clock::now() - Clock::time_point(Clock::duration(armed_at)) < limit_)
            continue;
        shut_.store(true, std::memory_order_release);  // before the statement that waits can see it fail
        ShutSocket(socket_);
        return;  // the connection is lost for good, and its socket is no longer this one's to touch
    }
}

}  // namespace mensaro
