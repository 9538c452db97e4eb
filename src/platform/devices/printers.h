// The printers that this computer offers.
#pragma once

#include <exception>
#include <functional>

#include "platform/devices/print_server.h"
#include "platform/report/report.h"

namespace mensaro {

// Always offered: it writes numbered files into print/ in the program folder.
inline constexpr char kPdfPrinter[] = "PDF";

struct PrinterNames {
    QStringList names;    // the usual printer first, "PDF" among them
    QString usual;        // the print server's default printer, or empty where it has none
    QString problem;      // why the print server's printers are missing, or empty
    bool silent = false;  // the print server did not answer in time
};

struct PrintJob {
    Printout printout;
    QString printer;  // empty for the default printer
};

// What became of one job.
struct PrintOutcome {
    std::exception_ptr error;  // an Error, or nothing when the printer or the print server took the job

    bool Printed() const { return !error; }
    // The server had the whole document and never said whether it took it.
    bool MayHavePrinted() const;
    QString Reason() const;
    void Throw() const {
        if (error) std::rethrow_exception(error);
    }
};

// Called as each job of a round ends, in the order they end, on the thread that sent the round.
using PrintDone = std::function<void(qsizetype job, const PrintOutcome& outcome)>;

// The printer that a printout starts on where the user picks one: the print server's default where it has
// one, else `own`, the till's usual printer, where it is on offer, and only then "PDF"; never a queue that
// merely comes first by name, which may well be the kitchen's.
inline QString StartingPrinter(const PrinterNames& printers, const QString& own) {
    if (!printers.usual.isEmpty()) return printers.usual;
    if (!own.isEmpty() && printers.names.contains(own)) return own;
    return kPdfPrinter;
}

class Printers {
public:
    virtual ~Printers() = default;

    // Never holds up the windows longer than the print server's deadline.
    virtual PrinterNames Names() const = 0;
    // An empty name is the default printer: the print server's, or "PDF" where it has none. Returns once the
    // printer, or the print server, has taken the job, and throws when it is unknown or stopped, refuses the
    // job or does not answer in time.
    virtual void Print(const Printout& printout, const QString& printer) = 0;
    // Prints each job, side by side where the printers allow, so that a round of tickets costs about as long
    // as its slowest job; the outcomes come in the order of the jobs, and `done` hears of each as soon as it
    // has ended, so that what printed is written down even if the till dies at the next. These printers
    // print one after another.
    virtual QList<PrintOutcome> PrintEach(const QList<PrintJob>& jobs, const PrintDone& done = {});
};

}  // namespace mensaro
