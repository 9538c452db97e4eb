/*
 * Keeps the median of each benchmark case and prints the table at the end. ReportRuns stores a
 * median under the case's name, and Finalize looks it up by building the same name with CaseName,
 * so registration and lookup must both use that function. Progress goes to the error stream, which
 * leaves the table alone on the output stream.
 */
#include "median_table.h"

#include <cmath>

namespace mensaro {
namespace {

constexpr double kMostAgeing = 1.5;
constexpr double kMostCommitsPerLine = 5;
// PostgreSQL may take three times a limit in milliseconds: 48 ms where SQLite has 16.
constexpr double kServerAllowance = 3;

// Keeps about three digits: 3.14159 becomes 3.14, 42.31 becomes 42.3 and 250.4 becomes 250.
QString Figure(double value) {
    return std::isnan(value) ? "" : QString::number(value, 'f', value < 10 ? 2 : value < 100 ? 1 : 0);
}

}  // namespace

QString CaseName(const QString& measure, Engine engine, Age age) {
    return measure + (engine == Engine::Sqlite ? "/sqlite" : "/postgres") +
           (age == Age::New ? "/new" : "/old");
}

bool MedianTable::ReportContext(const Context& context) {
    PrintBasicContext(&GetErrorStream(), context);
    return true;
}

void MedianTable::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Single repetitions arrive here too. The library computes a median only for repeated
        // runs, and Samples asks for at least three.
        if (run.aggregate_name != "median") continue;
        const double median = run.counters.at(kCounter);
        medians_[QString::fromStdString(run.run_name.function_name)] = median;
        GetErrorStream() << run.run_name.function_name << ": " << median << std::endl;
    }
}

void MedianTable::Finalize() {
    GetOutputStream()
        << "| | limit | SQLite, new | SQLite, 3 years | PostgreSQL, new | PostgreSQL, 3 years | missed |\n"
           "|---|--:|--:|--:|--:|--:|---|\n";
    for (const Measure& measure : measures_) {
        QStringList figures;
        for (const Engine engine : {Engine::Sqlite, Engine::Postgres}) {
            for (const Age age : {Age::New, Age::ThreeYears})
                figures << Figure(Median(measure.name, engine, age));
        }
        // Leaves out a measure of which no case ran, as under a filter.
        if (figures.join("").isEmpty()) continue;
        const QString limit =
            measure.limit == 0 ? measure.unit : QString("%1 %2").arg(measure.limit).arg(measure.unit);
        const QStringList cells = {measure.name, limit, figures.join(" | "), Misses(measure).join("; ")};
        GetOutputStream() << "| " << cells.join(" | ").toStdString() << " |\n";
    }
}

double MedianTable::Median(const QString& measure, Engine engine, Age age) const {
    return medians_.value(CaseName(measure, engine, age), NAN);
}

QStringList MedianTable::Misses(const Measure& measure) const {
    QStringList misses;
    const auto check = [&](const QString& text, double ratio, double most) {
        // At a limit of 16, a median of 24 gives a ratio of 1.5 and is reported. A ratio with NaN
        // compares as false.
        if (ratio > most) misses << "**" + text.arg(ratio, 0, 'f', 1) + "**";
    };
    const double sqlite = Median(measure.name, Engine::Sqlite);
    if (measure.limit != 0) {
        check("SQLite %1 × the limit", sqlite / measure.limit, 1);
        check("PostgreSQL %1 × the limit", Median(measure.name, Engine::Postgres) / measure.limit,
              measure.unit == "ms" ? kServerAllowance : 1);
    }
    if (measure.ageless)
        check("%1 × the new shop", sqlite / Median(measure.name, Engine::Sqlite, Age::New), kMostAgeing);
    // Compares with another measure's median, so this check is silent when the durable commit was
    // filtered out.
    if (measure.name == kWriteLine)
        check("%1 × a commit", sqlite / Median(kDurableCommit, Engine::Sqlite), kMostCommitsPerLine);
    return misses;
}

}  // namespace mensaro
