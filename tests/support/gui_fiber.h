// Runs Qt's event loop on a stack of its own, so that a test reads straight through modal dialogs.
#pragma once

#include <ucontext.h>

#include <QEventLoop>

#include <functional>
#include <memory>

namespace mensaro {

// There is one thread. It passes from the test to the event loop and back, and never are both under way.
class GuiFiber : public QObject {
public:
    GuiFiber();
    // Every dialog must have closed by now.
    ~GuiFiber() override;

    // Runs `action` in the event loop and returns when the loop is idle: the action has ended, or is waiting
    // in a modal dialog, or for work of its own that runs the events meanwhile.
    void Run(std::function<void()> action);
    // Whether an action is still under way, its locals on this fiber's stack.
    bool Busy() const { return running_ > 0; }
    // Leaves the fiber as it stands, for good: its stack and loop are never freed, since what is still under
    // way lives there.
    void Abandon() { abandoned_ = true; }

private:
    static void Start(unsigned high, unsigned low);
    void OnIdle();
    void SwitchToGui();
    void SwitchToTest(bool for_good = false);

    std::unique_ptr<char[]> stack_;
    ucontext_t test_{};
    ucontext_t gui_{};
    const void* test_stack_ = nullptr;
    size_t test_stack_size_ = 0;
    std::unique_ptr<QEventLoop> loop_ = std::make_unique<QEventLoop>();
    bool in_gui_ = false;
    bool abandoned_ = false;
    int running_ = 0;
    int idle_rounds_ = 0;
};

}  // namespace mensaro
