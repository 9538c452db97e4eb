/*
 * Makes one connection attempt through libpq and turns its outcome into a message for the user.
 * Try() gathers the bare facts, and ConnectionFault() judges them in order: login refused,
 * database missing, some other refusal by the server, server not reached.
 */
#include "platform/db/connection_fault.h"

#include <libpq-fe.h>
#include <poll.h>

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QScopeGuard>

namespace mensaro {
namespace {

constexpr int kWaitMs = 5000;

// The server's texts may be in any language, and so may libpq's own, but the SQLSTATE of a refusal is
// not. libpq reports a fault of its own, such as a refused or timed-out connection, without one.
struct Attempt {
    bool connected = false;
    bool needs_password = false;
    QString sqlstate;
};

Attempt Try(const DatabaseAddress& address) {
    // These locals keep the UTF-8 bytes alive, because `values` holds mere pointers into them.
    const QByteArray host = address.host.toUtf8(), port = QByteArray::number(address.port),
                     name = address.name.toUtf8(), user = address.user.toUtf8(),
                     password = address.password.toUtf8();
    const char* const keys[] = {"host", "port", "dbname", "user", "password", nullptr};
    const char* const values[] = {host, port, name, user, password, nullptr};
    PGconn* const connection = PQconnectStartParams(keys, values, 0);
    const auto finish = qScopeGuard([connection] { PQfinish(connection); });
    // The guard is set before this test, because a failed connection object must be freed too, and
    // PQfinish accepts null.
    if (!connection || PQstatus(connection) == CONNECTION_BAD) return {};
    // Cuts a server error down to its severity and SQLSTATE, so the pattern below can take the
    // code from the end: "FATAL:  3D000" gives 3D000.
    PQsetErrorVerbosity(connection, PQERRORS_SQLSTATE);

    // One deadline covers all rounds: after 3 seconds of waiting, the next poll gets 2000 ms at
    // most. libpq asks that the first round wait for writing.
    const QDeadlineTimer deadline(kWaitMs);
    PostgresPollingStatusType status = PGRES_POLLING_WRITING;
    while (status == PGRES_POLLING_READING || status == PGRES_POLLING_WRITING) {
        pollfd socket{.fd = PQsocket(connection),
                      .events = static_cast<short>(status == PGRES_POLLING_READING ? POLLIN : POLLOUT),
                      .revents = 0};
        // A time-out or a failed poll returns an empty Attempt, which ConnectionFault reports as a
        // server not reached.
        if (poll(&socket, 1, static_cast<int>(deadline.remainingTime())) <= 0) return {};
        status = PQconnectPoll(connection);
    }
    if (status == PGRES_POLLING_OK) return {.connected = true};
    static const QRegularExpression kSqlState(R"(:\s+([0-9A-Z]{5})\s*$)");
    return {.needs_password = PQconnectionNeedsPassword(connection) != 0,
            .sqlstate = kSqlState.match(QString::fromUtf8(PQerrorMessage(connection))).captured(1)};
}

}  // namespace

QString ConnectionFault(const DatabaseAddress& address) {
    const Attempt attempt = Try(address);
    if (attempt.connected) return {};
    // SQLSTATE class 28 covers refused logins, such as 28P01 for a wrong password.
    if (attempt.needs_password || attempt.sqlstate.startsWith("28"))
        return "用户名或密码不正确，或者服务器不允许这个用户登录";
    if (attempt.sqlstate == "3D000")
        return QString("服务器上没有数据库 %1，这个用户也不能建立它").arg(address.name);
    // Any other SQLSTATE proves that the server answered, so the advice below about address and
    // port would mislead.
    if (!attempt.sqlstate.isEmpty()) return {};
    return QString("连接不上数据库服务器 %1:%2：请检查地址和端口，以及服务器是否已经启动")
        .arg(address.host)
        .arg(address.port);
}

}  // namespace mensaro
