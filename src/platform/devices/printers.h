// The printers that this computer offers.
#pragma once

#include "platform/report/report.h"

namespace mensaro {

// Always offered: it writes numbered files into print/ in the program folder.
inline constexpr char kPdfPrinter[] = "PDF";

class Printers {
public:
    virtual ~Printers() = default;

    virtual QStringList Names() const = 0;
    // An empty name is the default printer. Throws for an unknown name and when printing fails.
    virtual void Print(const Printout& printout, const QString& printer) = 0;
};

}  // namespace mensaro
