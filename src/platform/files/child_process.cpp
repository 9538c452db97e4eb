#include "platform/files/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryFile>

#include <cerrno>

#include "platform/error.h"

namespace mensaro {

std::optional<QByteArray> RunInChildProcess(std::chrono::seconds limit,
                                            const std::function<QByteArray()>& work) {
    QTemporaryFile answer;
    if (!answer.open()) throw Error("无法建立临时文件：" + answer.errorString());

    const pid_t child = fork();
    if (child < 0) throw Error("无法启动子进程：" + qt_error_string(errno));
    if (child == 0) {
        // _exit, since the destructors of the copy would close the parent's connections and remove its files.
        alarm(limit.count());
        try {
            const QByteArray bytes = work();
            _exit(answer.write(bytes) == bytes.size() && answer.flush() ? EXIT_SUCCESS : EXIT_FAILURE);
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
    }

    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    if (status != 0) return std::nullopt;
    QFile written(answer.fileName());
    if (!written.open(QIODevice::ReadOnly)) throw Error("无法读取临时文件：" + written.errorString());
    return written.readAll();
}

}  // namespace mensaro
