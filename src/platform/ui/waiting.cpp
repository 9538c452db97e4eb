#include "platform/ui/waiting.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <optional>
#include <thread>

namespace mensaro {
namespace {

using namespace std::chrono_literals;

// A wait shorter than this passes unseen; a note that flashed up for it would only distract.
constexpr auto kNoteAfter = 300ms;
constexpr int kShowNote = 1;

class WaitingNote : public QDialog {
public:
    explicit WaitingNote(const QString& what)
        : QDialog(QApplication::activeWindow(), Qt::Dialog | Qt::FramelessWindowHint) {
        setObjectName("waitingNote");
        setModal(true);
        auto* label = new QLabel(what, this);
        label->setObjectName("waitingText");
        label->setWordWrap(true);
        label->setMinimumWidth(360);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(32, 24, 32, 24);
        layout->addWidget(label);
        setStyleSheet("#waitingNote { border: 2px solid palette(dark); }");
    }
};

}  // namespace

void WaitFor(const QString& what, std::vector<Task> tasks) {
    if (tasks.empty()) return;
    if (!QCoreApplication::instance()) {
        for (const Task& task : tasks) {
            task.work();
            if (task.then) task.then();
        }
        return;
    }
    QEventLoop loop(QCoreApplication::instance());
    loop.setObjectName(kWaitingLoop);
    std::atomic<size_t> left = tasks.size();
    {
        std::vector<std::jthread> threads;
        for (Task& task : tasks) {
            threads.emplace_back([&loop, &left, task = std::move(task)] {
                task.work();
                // Queued in the order the tasks end, so each `then` runs before the loop is told to quit.
                if (task.then) QMetaObject::invokeMethod(&loop, task.then, Qt::QueuedConnection);
                if (--left == 0) QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            });
        }
        // The loop runs even when the work has already ended, for the `then` of each task.
        QTimer::singleShot(kNoteAfter, &loop, [&loop] { loop.exit(kShowNote); });
        if (loop.exec(QEventLoop::ExcludeUserInputEvents) == kShowNote) {
            // The cashier's clicks and keys have waited until now; the note takes them.
            std::optional<WaitingNote> note;
            if (qobject_cast<QApplication*>(QCoreApplication::instance())) note.emplace(what).show();
            loop.exec(note ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        }
    }  // joins the threads
}

}  // namespace mensaro
