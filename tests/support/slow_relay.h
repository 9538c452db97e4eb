// A print server on a slow network: a relay in front of the test's own server that passes on what the till
// says at once, and holds back each piece of the server's answers (the head of an answer, and its body),
// each one after the other.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>

namespace mensaro {

class SlowRelay {
public:
    // Listens on a socket of its own and passes each connection on to the server at `target`.
    SlowRelay(QString target, std::chrono::milliseconds delay);
    ~SlowRelay();
    SlowRelay(const SlowRelay&) = delete;
    SlowRelay& operator=(const SlowRelay&) = delete;

    QString Address() const { return folder_.filePath("relay.socket"); }

    // From now on, once the till has sent more than `bytes` on a connection, the server's answers on it are
    // swallowed, as when the server freezes or the network breaks after the till has sent its document; the
    // server still gets everything the till sends.
    void SwallowAnswersAfter(qint64 bytes) { swallow_after_ = bytes; }
    // How many pieces of answers were held back and passed on.
    int Pieces() const { return pieces_; }

private:
    void Serve();

    QTemporaryDir folder_;
    QString target_;
    std::chrono::milliseconds delay_;
    std::atomic<qint64> swallow_after_ = -1;
    std::atomic<int> pieces_ = 0;
    std::atomic<bool> listening_ = false;
    std::atomic<bool> stopping_ = false;
    std::unique_ptr<QThread> serving_;
};

}  // namespace mensaro
