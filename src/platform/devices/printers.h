// The printers that this computer offers.
#pragma once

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

    // Never waits longer than the print server's deadline.
    virtual PrinterNames Names() const = 0;
    // An empty name is the default printer: the print server's, or "PDF" where it has none. Returns once the
    // printer, or the print server, has taken the job, and throws when it is unknown or stopped, refuses the
    // job or does not answer in time.
    virtual void Print(const Printout& printout, const QString& printer) = 0;
};

}  // namespace mensaro
