/*
 * Passes the one thread between two stacks with swapcontext. Run queues its action on the event
 * loop and switches there; OnIdle, called when the dispatcher is about to block, counts idle
 * rounds and switches back on the fourth. The next Run resumes inside that same OnIdle call, so a
 * modal dialog's nested loop keeps its place on the loop's stack between steps.
 */
#include "support/gui_fiber.h"

#include <QAbstractEventDispatcher>
#include <QScopeGuard>
#include <QTimer>

#include "platform/ui/waiting.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#else
#define __sanitizer_start_switch_fiber(saved, ...) (void)(saved)
#define __sanitizer_finish_switch_fiber(saved, ...) (void)(saved)
#endif

namespace mensaro {
namespace {

constexpr size_t kStackSize = 16 * 1024 * 1024;
constexpr int kRoundsUntilIdle = 4;  // lets zero timers, and what they start, run first

}  // namespace

GuiFiber::GuiFiber() : stack_(new char[kStackSize]) {
    getcontext(&gui_);
    gui_.uc_stack = {.ss_sp = stack_.get(), .ss_size = kStackSize};
    const auto self = reinterpret_cast<quint64>(this);  // makecontext passes only ints
    makecontext(&gui_, reinterpret_cast<void (*)()>(Start), 2, unsigned(self >> 32), unsigned(self));
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &GuiFiber::OnIdle);
    SwitchToGui();
}

GuiFiber::~GuiFiber() {
    if (abandoned_) {
        (void)stack_.release();
        (void)loop_.release();
        return;
    }
    // Once the quit action has ended, exec returns and Start makes the last switch, which is what
    // lets this Run return.
    Run([this] { loop_->quit(); });
}

void GuiFiber::Start(unsigned high, unsigned low) {
    auto* self = reinterpret_cast<GuiFiber*>(quint64(high) << 32 | low);
    __sanitizer_finish_switch_fiber(nullptr, &self->test_stack_, &self->test_stack_size_);
    self->loop_->exec();
    self->SwitchToTest(true);
}

void GuiFiber::Run(std::function<void()> action) {
    QMetaObject::invokeMethod(
        this,
        [this, action = std::move(action)] {
            ++running_;
            const auto ended = qScopeGuard([this] { --running_; });
            action();
        },
        Qt::QueuedConnection);
    SwitchToGui();
}

void GuiFiber::OnIdle() {
    // The dispatcher serves the whole thread, so a wait on the test's own stack can land here too;
    // switching then would overwrite gui_ with the test's context.
    if (!in_gui_) return;
    // The program waits for its own work, not for the user: a printer, say.
    if (QCoreApplication::instance()->findChild<QEventLoop*>(kWaitingLoop, Qt::FindDirectChildrenOnly)) {
        idle_rounds_ = 0;
        return;
    }
    if (++idle_rounds_ >= kRoundsUntilIdle) SwitchToTest();
    // Keeps the dispatcher from sleeping, so that the next round comes, or the action queued
    // meanwhile is run.
    QAbstractEventDispatcher::instance()->wakeUp();
}

void GuiFiber::SwitchToGui() {
    in_gui_ = true;
    idle_rounds_ = 0;
    void* saved = nullptr;
    __sanitizer_start_switch_fiber(&saved, stack_.get(), kStackSize);
    swapcontext(&test_, &gui_);
    __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
}

void GuiFiber::SwitchToTest(bool for_good) {
    in_gui_ = false;
    void* saved = nullptr;
    // A null save slot tells the sanitizer that this stack is left for good.
    __sanitizer_start_switch_fiber(for_good ? nullptr : &saved, test_stack_, test_stack_size_);
    swapcontext(&gui_, &test_);
    __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
}

}  // namespace mensaro
