#include "platform/report/ui/system_printers.h"

#include <QDir>
#include <QPdfWriter>
#include <QTimer>

#include "platform/files/files.h"
#include "platform/report/ui/pages.h"
#include "platform/text/strings.h"

namespace mensaro {

struct SystemPrinters::Silence {
    std::optional<std::chrono::steady_clock::time_point> heard;
};

SystemPrinters::SystemPrinters(QString pdf_folder, PrintServer server)
    : server_(std::move(server)), silence_(std::make_shared<Silence>()), pdf_folder_(std::move(pdf_folder)) {}

template <class Talk>
auto SystemPrinters::Ask(const QString& subject, Talk talk) const {
    if (silence_->heard && std::chrono::steady_clock::now() - *silence_->heard < server_.Deadline()) {
        throw PrintServerSilent(subject);
    }
    silence_->heard.reset();
    try {
        return talk();
    } catch (const PrintServerSilent&) {
        silence_->heard = std::chrono::steady_clock::now();
        QTimer::singleShot(0, [silence = silence_] { silence->heard.reset(); });
        throw;
    }
}

PrinterNames SystemPrinters::Names() const {
    PrinterNames listed;
    try {
        const PrintServer::Queues queues = Ask({}, [this] { return server_.List(); });
        listed.names = queues.names;
        listed.usual = queues.usual;
        if (!queues.usual.isEmpty()) listed.names.prepend(queues.usual);
    } catch (const PrintServerSilent&) {
        listed.problem = PrintServerSilent({}).Text();
        listed.silent = true;
    } catch (const Error& error) {
        listed.problem = error.Text();
    }
    listed.names << kPdfPrinter;
    listed.names.removeDuplicates();
    return listed;
}

void SystemPrinters::Print(const Printout& printout, const QString& printer) {
    QString name = printer;
    if (name.isEmpty()) {
        // Without a print server, or one without a default, the default printer is "PDF", never a queue
        // that comes first by name; a silent server keeps the job from printing.
        const PrinterNames listed = Names();
        if (listed.silent) throw PrintServerSilent("默认打印机");
        name = listed.usual.isEmpty() ? QString(kPdfPrinter) : listed.usual;
    }
    if (name == kPdfPrinter) {
        PrintToPdf(printout);
        return;
    }
    Pages pages(printout);
    const QByteArray pdf = pages.Pdf(printout.name, printout.copies);
    Ask(name, [&] { return server_.Submit(name, printout.name, pdf, pages.Media()); });
}

QString SystemPrinters::PrintToPdf(const Printout& printout) {
    MakeFolder(pdf_folder_);
    const QDir folder(pdf_folder_);
    if (last_number_ == 0) {
        for (const QString& file : folder.entryList({"*.pdf"}, QDir::Files, QDir::Unsorted)) {
            last_number_ = std::max(last_number_, file.section('-', 0, 0).toInt());
        }
    }
    const QString path = folder.filePath(ZeroPad(++last_number_, 5) + "-" + printout.name + ".pdf");
    Pages pages(printout);
    QPdfWriter device(path);
    device.setTitle(printout.name);
    device.setCreator("mensaro");
    try {
        pages.Print(device, printout.copies);
    } catch (const Error&) {
        throw Error("打印失败：" + path);
    }
    return path;
}

}  // namespace mensaro
