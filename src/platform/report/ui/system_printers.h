// The operating system's printers, and the one named "PDF".
#pragma once

#include "platform/devices/printers.h"

namespace mensaro {

class SystemPrinters : public Printers {
public:
    explicit SystemPrinters(QString pdf_folder) : pdf_folder_(std::move(pdf_folder)) {}

    QStringList Names() const override;
    // On a computer without any printer, the default one is "PDF".
    void Print(const Printout& printout, const QString& printer) override;

    // Writes the next numbered file, "00012-结账打印.pdf", and returns its path.
    QString PrintToPdf(const Printout& printout);

private:
    QString pdf_folder_;
    int last_number_ = 0;
};

}  // namespace mensaro
