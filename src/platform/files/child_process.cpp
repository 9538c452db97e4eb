/*
 * Forks, runs the work in the copy and brings its answer back through a temporary file, while
 * progress figures travel through a pipe. The parent reads the pipe until it closes, then collects
 * the exit status, and opens the file only if that is zero.
 */
#include "platform/files/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryFile>

#include <array>
#include <cerrno>

#include "platform/error.h"

namespace mensaro {
namespace {

constexpr int kReportEveryMs = 100;

using Report = std::array<qint64, 2>;

}  // namespace

std::optional<QByteArray> RunInChildProcess(std::chrono::seconds limit,
                                            const std::function<QByteArray()>& work) {
    return RunInChildProcess(limit, [&](const ChildReport&) { return work(); }, {}).answer;
}

ChildOutcome RunInChildProcess(std::chrono::seconds limit,
                               const std::function<QByteArray(const ChildReport&)>& work,
                               const ChildProgress& progress) {
    QTemporaryFile answer;
    if (!answer.open()) throw Error("无法建立临时文件：" + answer.errorString());
    int reports[2] = {-1, -1};
    if (pipe2(reports, O_CLOEXEC) != 0) throw Error("无法启动子进程：" + qt_error_string(errno));

    const pid_t child = fork();
    if (child < 0) {
        close(reports[0]);
        close(reports[1]);
        throw Error("无法启动子进程：" + qt_error_string(errno));
    }
    if (child == 0) {
        // _exit, since the destructors of the copy would close the parent's connections and remove its files.
        close(reports[0]);
        // The default action of SIGALRM ends the process, so work that overruns leaves a non-zero
        // status and no answer.
        alarm(limit.count());
        const ChildReport report = [&](qint64 done, qint64 total) {
            const Report figures = {done, total};
            if (write(reports[1], figures.data(), sizeof figures) < 0) _exit(EXIT_FAILURE);
        };
        try {
            const QByteArray bytes = work(report);
            // _exit runs no destructors, so bytes still buffered would be lost without the flush.
            _exit(answer.write(bytes) == bytes.size() && answer.flush() ? EXIT_SUCCESS : EXIT_FAILURE);
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
    }
    // While the parent kept this end open, read would never see the end of the pipe.
    close(reports[1]);

    // The reports end when the child does, whichever way it ends.
    ChildOutcome outcome;
    Report latest = {0, 0};
    QByteArray unread;
    for (;;) {
        pollfd waiting = {.fd = reports[0], .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, kReportEveryMs) < 0 && errno != EINTR) break;
        if (waiting.revents != 0) {
            char bytes[4096];
            const ssize_t read_now = read(reports[0], bytes, sizeof bytes);
            if (read_now < 0 && errno == EINTR) continue;
            if (read_now <= 0) break;
            unread.append(bytes, read_now);
            // A read may end inside a report of 16 bytes: of 40 unread bytes, 32 are whole, the
            // report at offset 16 becomes the latest, and 8 bytes wait for the rest.
            const qsizetype whole = unread.size() / qsizetype(sizeof latest) * qsizetype(sizeof latest);
            if (whole > 0) memcpy(latest.data(), unread.constData() + whole - sizeof latest, sizeof latest);
            unread.remove(0, whole);
        }
        // Also reached when the wait runs out, so a silent child can be stopped too; before its
        // first report the figures are 0 and 0.
        if (progress && !progress(latest[0], latest[1])) {
            kill(child, SIGKILL);
            outcome.stopped = true;
            break;
        }
    }
    close(reports[0]);

    // Stays -1 if waitpid fails, which then counts as no answer.
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    if (status != 0 || outcome.stopped) return outcome;
    // A new handle starts at the beginning, whereas the child's writing has moved the offset that
    // `answer` shares with it.
    QFile written(answer.fileName());
    if (!written.open(QIODevice::ReadOnly)) throw Error("无法读取临时文件：" + written.errorString());
    outcome.answer = written.readAll();
    return outcome;
}

}  // namespace mensaro
