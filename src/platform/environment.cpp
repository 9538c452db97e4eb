/*
 * Resolves paths in the program folder, turns reports into filled printouts and hands these to the
 * printers. Print and PrintEach both go through Prepare first, so a template that cannot be loaded
 * shows before its printout reaches a printer.
 */
#include "platform/environment.h"

#include "platform/report/report_template.h"

namespace mensaro {

Environment::Environment(const QString& program_folder, Devices devices)
    : ini(QDir(program_folder).absoluteFilePath("data/sys.ini"), Access::OwnerOnly),
      devices(std::move(devices)),
      folder_(program_folder) {}

QString Environment::Path(const QString& relative) const {
    // An absolute `relative` comes back as it is, only cleaned; the empty default gives the
    // program folder itself.
    return QDir::cleanPath(folder_.absoluteFilePath(relative));
}

QString Environment::TemplatePath(const QString& report_name) const {
    return Path("report/" + report_name + ".fr3");
}

Printout Environment::Prepare(const Report& report) const {
    Printout printout = ReportTemplate::Load(TemplatePath(report.name)).Fill(report, Now());
    printout.program_folder = Path();
    return printout;
}

void Environment::Print(const Report& report, const QString& printer, int copies) const {
    Printout printout = Prepare(report);
    if (copies > 0) printout.copies = copies;
    devices.printers->Print(printout, printer);
}

QList<PrintOutcome> Environment::PrintEach(const QList<ReportJob>& jobs, const PrintDone& done) const {
    // A template that cannot be read fails its own job only.
    QList<PrintOutcome> outcomes(jobs.size());
    QList<PrintJob> printable;
    // Leads from a position in `printable` back to one in `jobs`: if the second of three jobs
    // cannot be prepared, this holds 0 and 2, and the printers' outcome 1 belongs to job 2.
    QList<qsizetype> printed_as;
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        try {
            Printout printout = Prepare(jobs[i].report);
            if (jobs[i].copies > 0) printout.copies = jobs[i].copies;
            printable << PrintJob{printout, jobs[i].printer};
            printed_as << i;
        } catch (const Error&) {
            outcomes[i].error = std::current_exception();
            if (done) done(i, outcomes[i]);
        }
    }
    // Without `done` the printers get an empty PrintDone, not a wrapper that would call an empty
    // function.
    const QList<PrintOutcome> sent = devices.printers->PrintEach(
        printable, done ? [&](qsizetype job, const PrintOutcome& outcome) { done(printed_as[job], outcome); }
                        : PrintDone());
    for (qsizetype i = 0; i < sent.size(); ++i) outcomes[printed_as[i]] = sent[i];
    return outcomes;
}

}  // namespace mensaro
