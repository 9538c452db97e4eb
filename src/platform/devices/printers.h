// The printers that this computer offers.
#pragma once

#include "platform/report/report.h"

namespace mensaro {

// Always offered: it writes numbered files into print/ in the program folder.
inline constexpr char kPdfPrinter[] = "PDF";

struct PrinterNames {
    QStringList names;    // the usual printer first, "PDF" among them
    QString problem;      // why the print server's printers are missing, or empty
    bool silent = false;  // the print server did not answer in time
};

class Printers {
public:
    virtual ~Printers() = default;

    // Never waits longer than the print server's deadline.
    virtual PrinterNames Names() const = 0;
    // An empty name is the default printer. Returns once the printer, or the print server, has taken the job,
    // and throws when it is unknown or stopped, refuses the job or does not answer in time.
    virtual void Print(const Printout& printout, const QString& printer) = 0;
};

}  // namespace mensaro
