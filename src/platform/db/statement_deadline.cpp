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

}  // namespace

StatementDeadline::StatementDeadline(qintptr socket, std::chrono::milliseconds limit)
    : socket_(socket), limit_(limit), guard_([this] { Guard(); }) {}

StatementDeadline::~StatementDeadline() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_one();
    guard_.join();
}

void StatementDeadline::Arm() {
    bool was_idle = false;
    {
        const std::lock_guard lock(mutex_);
        was_idle = !due_;
        due_ = Clock::now() + limit_;
    }
    // A later time needs no wake-up: the guard finds it when the earlier one comes.
    if (was_idle) changed_.notify_one();
}

void StatementDeadline::Disarm() {
    const std::lock_guard lock(mutex_);
    due_.reset();
}

void StatementDeadline::Guard() {
    std::unique_lock lock(mutex_);
    while (!ending_) {
        if (!due_) {
            changed_.wait(lock);
        } else if (Clock::now() < *due_) {
            changed_.wait_until(lock, *due_);
        } else {
            if (!shut_) ShutSocket(socket_);
            shut_ = true;
            due_.reset();
        }
    }
}

}  // namespace mensaro
