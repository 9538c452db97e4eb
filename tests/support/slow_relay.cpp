#include "support/slow_relay.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <deque>
#include <list>
#include <memory>

namespace mensaro {
namespace {

using Clock = std::chrono::steady_clock;

// One connection of the till's, passed on to the server.
struct Connection {
    Connection(QLocalSocket* till_socket, const QString& target) : till(till_socket) {
        server.connectToServer(target);
        server.waitForConnected(5000);
    }
    ~Connection() {
        till->abort();
        server.abort();
    }

    // Returns false once the connection has ended.
    bool Pass(std::chrono::milliseconds delay, qint64 swallow_after, std::atomic<int>& pieces) {
        till->waitForReadyRead(1);
        if (const QByteArray said = till->readAll(); !said.isEmpty()) {
            server.write(said);
            server.flush();
            sent += said.size();
        }
        server.waitForReadyRead(1);
        const bool swallowing = swallow_after >= 0 && sent > swallow_after;
        const QByteArray answer = server.readAll();
        if (!swallowing) {
            // The head of an answer and its body are pieces of their own, each held back after the other.
            for (qsizetype from = 0, to = 0; from < answer.size(); from = to) {
                const qsizetype head_end = answer.indexOf("\r\n\r\n", from);
                to = head_end < 0 ? answer.size() : head_end + 4;
                due = std::max(due, Clock::now()) + delay;
                held.emplace_back(due, answer.mid(from, to - from));
            }
        }
        while (!held.empty() && held.front().first <= Clock::now()) {
            till->write(held.front().second);
            till->flush();
            held.pop_front();
            ++pieces;
        }
        const bool till_gone = till->state() != QLocalSocket::ConnectedState;
        const bool server_gone = server.state() != QLocalSocket::ConnectedState;
        return !till_gone && !(server_gone && held.empty());
    }

    std::unique_ptr<QLocalSocket> till;
    QLocalSocket server;
    std::deque<std::pair<Clock::time_point, QByteArray>> held;
    qint64 sent = 0;
    Clock::time_point due;
};

}  // namespace

SlowRelay::SlowRelay(QString target, std::chrono::milliseconds delay)
    : target_(std::move(target)), delay_(delay) {
    serving_.reset(QThread::create([this] { Serve(); }));
    serving_->start();
    listening_.wait(false);
}

SlowRelay::~SlowRelay() {
    stopping_ = true;
    serving_->wait();
}

// Connections are served side by side, so that jobs sent at once are held back at once.
void SlowRelay::Serve() {
    QLocalServer relay;
    relay.listen(Address());
    listening_ = true;
    listening_.notify_all();
    std::list<Connection> connections;
    while (!stopping_) {
        relay.waitForNewConnection(connections.empty() ? 20 : 0);
        while (QLocalSocket* till = relay.nextPendingConnection()) {
            till->setParent(nullptr);
            connections.emplace_back(till, target_);
        }
        connections.remove_if(
            [this](Connection& connection) { return !connection.Pass(delay_, swallow_after_, pieces_); });
    }
}

}  // namespace mensaro
