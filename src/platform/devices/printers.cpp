/*
 * Tells what became of a print job by rethrowing the exception stored for it, and prints a round
 * of jobs one after another, with one outcome for each.
 */
#include "platform/devices/printers.h"

namespace mensaro {

bool PrintOutcome::MayHavePrinted() const {
    try {
        Throw();
    } catch (const PrintJobUnanswered&) {
        return true;
    } catch (...) {
    }
    return false;
}

QString PrintOutcome::Reason() const {
    try {
        Throw();
    } catch (const Error& error) {
        return error.Text();
    }
    return {};
}

QList<PrintOutcome> Printers::PrintEach(const QList<PrintJob>& jobs, const PrintDone& done) {
    QList<PrintOutcome> outcomes;
    for (const PrintJob& job : jobs) {
        PrintOutcome& outcome = outcomes.emplace_back();
        try {
            Print(job.printout, job.printer);
        } catch (const Error&) {
            // Kept rather than passed on, so that the remaining jobs still print; an exception of
            // another type ends the round.
            outcome.error = std::current_exception();
        }
        if (done) done(outcomes.size() - 1, outcome);
    }
    return outcomes;
}

}  // namespace mensaro
