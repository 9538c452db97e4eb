// The print server's printers, and the one named "PDF".
#pragma once

#include <memory>

#include "platform/devices/print_server.h"
#include "platform/devices/printers.h"

namespace mensaro {

class SystemPrinters : public Printers {
public:
    explicit SystemPrinters(QString pdf_folder, PrintServer server = PrintServer());

    PrinterNames Names() const override;
    // Without a print server, or on one that has no default printer, the default one is "PDF".
    void Print(const Printout& printout, const QString& printer) override;
    // The jobs for the print server are sent side by side, each on a connection of its own, while the windows
    // keep painting and say which printers the till waits for.
    QList<PrintOutcome> PrintEach(const QList<PrintJob>& jobs, const PrintDone& done = {}) override;

    // Writes the next numbered file, "00012-结账打印.pdf", and returns its path.
    QString PrintToPdf(const Printout& printout);

private:
    // Once the server has kept silent, the jobs that follow at once fail at once too, so that a round of
    // tickets costs one deadline and not one for each printer. The till asks again when it has gone back to
    // waiting for the cashier, or when a deadline has passed.
    struct Silence;
    bool StillSilent() const;
    void HeardSilence() const;
    QString DefaultPrinter() const;

    PrintServer server_;
    std::shared_ptr<Silence> silence_;
    QString pdf_folder_;
    int last_number_ = 0;
};

}  // namespace mensaro
