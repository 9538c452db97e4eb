/*
 * Lists printers and sends printouts either to the print server's queues or to numbered PDF files
 * in a folder. PrintEach does the work for Print too: it writes PDF files on the spot, renders the
 * other jobs to PDF in memory, and then submits those together through WaitFor. Errors are kept in
 * each job's outcome, so one failure does not stop the rest. Names and PrintEach share the silence
 * state: a server found silent in one makes both give up early until that state lapses.
 */
#include "platform/report/ui/system_printers.h"

#include <QDir>
#include <QPdfWriter>
#include <QTimer>

#include <list>

#include "platform/files/files.h"
#include "platform/report/ui/pages.h"
#include "platform/text/strings.h"
#include "platform/ui/waiting.h"

namespace mensaro {

// Holds the moment silence was noted, or nothing. It is shared so that a pending timer can still
// clear it after the SystemPrinters object is gone.
struct SystemPrinters::Silence {
    std::optional<std::chrono::steady_clock::time_point> heard;
};

SystemPrinters::SystemPrinters(QString pdf_folder, PrintServer server)
    : server_(std::move(server)), silence_(std::make_shared<Silence>()), pdf_folder_(std::move(pdf_folder)) {}

bool SystemPrinters::StillSilent() const {
    return silence_->heard && std::chrono::steady_clock::now() - *silence_->heard < server_.Deadline();
}

// Called after a wait, from the event loop that will ask the cashier next; there the till forgets it.
void SystemPrinters::HeardSilence() const {
    silence_->heard = std::chrono::steady_clock::now();
    // A timer of zero fires on the next pass of the event loop, so work that follows without
    // returning there still finds the silence noted.
    QTimer::singleShot(0, [silence = silence_] { silence->heard.reset(); });
}

PrinterNames SystemPrinters::Names() const {
    PrinterNames listed;
    if (StillSilent()) {
        listed.problem = PrintServerSilent({}).Text();
        listed.silent = true;
    } else {
        std::optional<PrintServer::Queues> queues;
        std::vector<Task> asking(1);
        // The task catches its own errors and writes to locals of this method, which are read only
        // after WaitFor returns.
        asking[0].work = [&] {
            try {
                queues = server_.List();
            } catch (const PrintServerSilent&) {
                listed.problem = PrintServerSilent({}).Text();
                listed.silent = true;
            } catch (const Error& error) {
                listed.problem = error.Text();
            }
        };
        WaitFor("正在询问打印服务有哪些打印机……", std::move(asking));
        if (listed.silent) HeardSilence();
        if (queues) {
            listed.names = queues->names;
            listed.usual = queues->usual;
            // The default goes to the front, and removing duplicates keeps the first of equal
            // names: A and B with default B become B, A, PDF.
            if (!queues->usual.isEmpty()) listed.names.prepend(queues->usual);
        }
    }
    listed.names << kPdfPrinter;
    listed.names.removeDuplicates();
    return listed;
}

// Without a print server, or one without a default, the default printer is "PDF", never a queue that comes
// first by name; a silent server keeps the job from printing.
QString SystemPrinters::DefaultPrinter() const {
    const PrinterNames listed = Names();
    if (listed.silent) throw PrintServerSilent("默认打印机");
    return listed.usual.isEmpty() ? QString(kPdfPrinter) : listed.usual;
}

void SystemPrinters::Print(const Printout& printout, const QString& printer) {
    // Print takes the single outcome and throws whatever error it holds.
    PrintEach({{printout, printer}}).first().Throw();
}

QList<PrintOutcome> SystemPrinters::PrintEach(const QList<PrintJob>& jobs, const PrintDone& done) {
    struct Sending {
        qsizetype index;
        PrintOutcome& outcome;
        QString queue;
        QString title;
        QByteArray pdf;
        QString media;
    };
    // The list gets its full size here and must not be resized, as each Sending refers to its
    // outcome in it.
    QList<PrintOutcome> outcomes(jobs.size());
    std::list<Sending> sending;
    std::optional<QString> usual;
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        const Printout& printout = jobs[i].printout;
        try {
            QString name = jobs[i].printer;
            // The default printer is looked up once for the round, and only if some job names no
            // printer. A failed lookup is not kept, so the next such job tries again.
            if (name.isEmpty()) name = usual ? *usual : *(usual = DefaultPrinter());
            if (name == kPdfPrinter) {
                PrintToPdf(printout);
            } else if (StillSilent()) {
                throw PrintServerSilent(name);
            } else {
                // Layout and rendering happen here, before the tasks start, so a task has only
                // finished bytes to send. The continue skips the report to `done`, which comes
                // after the submission instead.
                Pages pages(printout);
                sending.push_back({i, outcomes[i], name, printout.name,
                                   pages.Pdf(printout.name, printout.copies), pages.Media()});
                continue;
            }
        } catch (const Error&) {
            outcomes[i].error = std::current_exception();
        }
        if (done) done(i, outcomes[i]);
    }

    std::vector<Task> tasks;
    QStringList queues;
    // The tasks refer to the entries of `sending`, which stay in place because the list no longer
    // changes.
    for (Sending& job : sending) {
        queues << job.queue;
        Task& task = tasks.emplace_back();
        task.work = [this, &job] {
            try {
                server_.Submit(job.queue, job.title, job.pdf, job.media);
            } catch (const Error&) {
                job.outcome.error = std::current_exception();
            }
        };
        if (done) task.then = [&done, &job] { done(job.index, job.outcome); };
    }
    queues.removeDuplicates();
    WaitFor("正在发送到打印机：" + queues.join("、") + "……", std::move(tasks));

    // An outcome tells its kind of error only by throwing it, so each is thrown and caught here.
    // One silent answer is enough to note the silence for the jobs that follow.
    const bool silent = std::ranges::any_of(sending, [](const Sending& job) {
        try {
            job.outcome.Throw();
        } catch (const PrintServerSilent&) {
            return true;
        } catch (const PrintJobUnanswered& unanswered) {
            return unanswered.Silent();
        } catch (...) {
        }
        return false;
    });
    if (silent) HeardSilence();
    return outcomes;
}

QString SystemPrinters::PrintToPdf(const Printout& printout) {
    MakeFolder(pdf_folder_);
    const QDir folder(pdf_folder_);
    // Zero means that the folder has not been read yet. With 00007-a.pdf and notes.pdf in it the
    // numbers read are 7 and 0, so the next file starts with 00008.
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
