#include "platform/ui/waiting.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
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

void WaitFor(const QString& what, std::vector<std::function<void()>> tasks) {
    if (tasks.empty()) return;
    if (!QCoreApplication::instance()) {
        for (const auto& task : tasks) task();
        return;
    }
    QEventLoop loop(QCoreApplication::instance());
    loop.setObjectName(kWaitingLoop);
    std::atomic<size_t> left = tasks.size();
    {
        std::vector<std::jthread> threads;
        for (auto& task : tasks) {
            threads.emplace_back([&loop, &left, task = std::move(task)] {
                task();
                if (--left == 0) QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            });
        }
        if (left > 0) {
            QTimer::singleShot(kNoteAfter, &loop, [&loop] { loop.exit(kShowNote); });
            // The cashier's clicks and keys wait until the note is up, which then takes them.
            if (loop.exec(QEventLoop::ExcludeUserInputEvents) == kShowNote && left > 0 &&
                qobject_cast<QApplication*>(QCoreApplication::instance())) {
                WaitingNote note(what);
                note.show();
                loop.exec();
            } else if (left > 0) {
                loop.exec(QEventLoop::ExcludeUserInputEvents);
            }
        }
    }  // joins the threads
}

}  // namespace mensaro
