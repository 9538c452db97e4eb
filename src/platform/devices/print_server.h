// The system's print server, spoken to through its own client library, so that a job counts as printed only
// once the server has taken it, and so that a server that does not answer costs a few seconds at most.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <chrono>

#include "platform/error.h"

namespace mensaro {

// How long the print server may keep silent: while the till connects, sends, or waits for the next piece of
// an answer. A server that is merely slow is waited for, however long its answer takes in all.
inline constexpr std::chrono::milliseconds kPrintServerDeadline{5000};

// The print server said nothing within the deadline, before it had the whole document: nothing printed.
class PrintServerSilent : public Error {
public:
    // `subject` is the printer, or empty for the list of printers.
    explicit PrintServerSilent(const QString& subject)
        : Error(subject.isEmpty() ? "打印服务没有响应" : "打印服务没有响应：" + subject) {}
};

// The server had the whole document, and then its answer never came: it froze, or the connection broke.
// The job may have printed, so it must not simply be sent again.
class PrintJobUnanswered : public Error {
public:
    PrintJobUnanswered(const QString& printer, bool silent)
        : Error("打印服务收到了整份单据，但没有回答是否收下：" + printer), silent_(silent) {}

    // Whether the server kept silent, rather than the connection breaking.
    bool Silent() const { return silent_; }

private:
    bool silent_;
};

class PrintServer {
public:
    struct Queues {
        QStringList names;  // by name
        QString usual;      // the default queue, or empty
    };

    // An empty address is the system's server, which CUPS_SERVER may name. A deadline of zero is
    // kPrintServerDeadline, or MENSARO_PRINT_DEADLINE_MS where that is set.
    explicit PrintServer(std::chrono::milliseconds deadline = {}, QString address = {});

    // Throws PrintServerSilent, or an Error when the server cannot be reached. Any thread may ask.
    Queues List() const;

    // Hands a PDF document to `queue` and returns the number the server gave the
    // job. Throws when the queue is unknown, stopped or refuses jobs, when the server refuses the job or
    // cannot take it, and when it does not answer in time: PrintJobUnanswered once it had the whole document.
    // A job that was taken is the server's to deliver, also while the printer itself cannot be reached.
    // Each call has a connection of its own, so jobs may be sent from several threads at once.
    int Submit(const QString& queue, const QString& title, const QByteArray& pdf, const QString& media) const;

    std::chrono::milliseconds Deadline() const { return deadline_; }

private:
    std::chrono::milliseconds deadline_;
    QString address_;
};

}  // namespace mensaro
