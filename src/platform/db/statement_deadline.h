// Keeps a server that stops answering from holding the till for good: a frozen machine or process still
// acknowledges every packet, so neither the kernel nor the client library ever gives up waiting for it.
#pragma once

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace mensaro {

// While armed, a thread of its own watches the time. When the server has been silent for longer than the
// limit, it shuts the connection's socket, so that the statement that waits for an answer fails as on a lost
// connection. What was sent on that connection is then never taken for done. Arming costs a statement no more
// than reading the clock: the thread looks at the time of the last answer a few times within each limit.
class StatementDeadline {
public:
    using Clock = std::chrono::steady_clock;

    StatementDeadline(qintptr socket, std::chrono::milliseconds limit);
    ~StatementDeadline();
    StatementDeadline(const StatementDeadline&) = delete;
    StatementDeadline& operator=(const StatementDeadline&) = delete;

    // Starts the wait for the server, or starts it again when the server has just answered.
    void Arm();
    void Disarm();

    std::chrono::milliseconds Limit() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(limit_);
    }
    // Whether it has shut the connection, which is then lost for good.
    bool HasShut() const { return shut_.load(std::memory_order_acquire); }

    // Armed for as long as it lives, and again at each Arm.
    class Watch {
    public:
        explicit Watch(StatementDeadline* deadline) : deadline_(deadline) { Answered(); }
        ~Watch() {
            if (deadline_) deadline_->Disarm();
        }
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
        void Answered() {
            if (deadline_) deadline_->Arm();
        }

    private:
        StatementDeadline* deadline_;
    };

private:
    static constexpr Clock::rep kDisarmed = 0;

    void Guard();

    const qintptr socket_;
    const Clock::duration limit_;
    std::atomic<Clock::rep> armed_at_ = kDisarmed;  // since the clock's epoch
    std::atomic<bool> shut_ = false;
    std::mutex mutex_;
    std::condition_variable ending_changed_;
    bool ending_ = false;
    std::thread guard_;
};

}  // namespace mensaro
