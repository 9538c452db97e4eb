// Collects the medians and prints them as a Markdown table, with the targets that were missed.
#pragma once

#include <benchmark/benchmark.h>

#include "measures.h"

namespace mensaro {

// Also the benchmark's name, for --benchmark_filter: "write a line/sqlite/old".
QString CaseName(const QString& measure, Engine engine, Age age);

class MedianTable : public benchmark::BenchmarkReporter {
public:
    static constexpr char kCounter[] = "figure";

    explicit MedianTable(Measures measures) : measures_(std::move(measures)) {}

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    // Not a number when the case did not run, so that no comparison with it counts as a miss.
    double Median(const QString& measure, Engine engine, Age age = Age::ThreeYears) const;
    QStringList Misses(const Measure& measure) const;

    const Measures measures_;
    QHash<QString, double> medians_;
};

}  // namespace mensaro
