// The system's print server, spoken to through its own client library, so that a job counts as printed only
// once the server has taken it, and so that a server that does not answer costs a few seconds at most.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <chrono>

#include "platform/error.h"

namespace mensaro {

// How long one conversation with the print server may take: a lookup, the list of printers, or a job.
inline constexpr std::chrono::milliseconds kPrintServerDeadline{5000};

// The print server said nothing within the deadline.
class PrintServerSilent : public Error {
public:
    // `subject` is the printer, or empty for the list of printers.
    explicit PrintServerSilent(const QString& subject)
        : Error(subject.isEmpty() ? "打印服务没有响应" : "打印服务没有响应：" + subject) {}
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

    // Throws PrintServerSilent, or an Error when the server cannot be reached.
    Queues List() const;

    // Hands a PDF document to `queue` and returns the number the server gave the
    // job. Throws when the queue is unknown, stopped or refuses jobs, when the server refuses the job or
    // cannot take it, and when it does not answer in time. A job that was taken is the server's to deliver,
    // also while the printer itself cannot be reached.
    int Submit(const QString& queue, const QString& title, const QByteArray& pdf, const QString& media) const;

    std::chrono::milliseconds Deadline() const { return deadline_; }

private:
    std::chrono::milliseconds deadline_;
    QString address_;
};

}  // namespace mensaro
