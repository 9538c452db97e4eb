#include "platform/report/ui/system_printers.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/report/ui/pages.h"
#include "platform/text/strings.h"

namespace mensaro {
namespace {

void Send(const Printout& printout, QPrinter& printer) {
    Pages pages(printout);
    printer.setDocName(printout.name);
    pages.SetUp(printer);
    pages.Print(printer, printout.copies);
}

}  // namespace

QStringList SystemPrinters::Names() const {
    QStringList names = QPrinterInfo::availablePrinterNames() << kPdfPrinter;
    // The preview offers the first, and that should not be the kitchen's just because of its name.
    if (const QString usual = QPrinterInfo::defaultPrinterName(); !usual.isEmpty()) names.prepend(usual);
    names.removeDuplicates();
    return names;
}

void SystemPrinters::Print(const Printout& printout, const QString& printer) {
    const QString name = printer.isEmpty() ? Names().first() : printer;
    if (name == kPdfPrinter) {
        PrintToPdf(printout);
        return;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) throw Error("找不到打印机：" + name);
    if (info.state() == QPrinter::Error) throw Error("打印机已停止或出现故障：" + name);
    QPrinter device(info, QPrinter::HighResolution);
    Send(printout, device);
}

QString SystemPrinters::PrintToPdf(const Printout& printout) {
    MakeFolder(pdf_folder_);
    const QDir folder(pdf_folder_);
    if (last_number_ == 0) {
        for (const QString& file : folder.entryList({"*.pdf"}, QDir::Files, QDir::Unsorted)) {
            last_number_ = std::max(last_number_, file.section('-', 0, 0).toInt());
        }
    }
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFileName(folder.filePath(ZeroPad(++last_number_, 5) + "-" + printout.name + ".pdf"));
    Send(printout, device);
    return device.outputFileName();
}

}  // namespace mensaro
