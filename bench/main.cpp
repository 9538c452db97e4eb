// mensaro-bench: every measure in the new and in the three-year shop, on both engines. scripts/bench runs it.
#include <QApplication>

#include <iostream>
#include <map>

#include "median_table.h"
#include "platform/ui/look.h"

namespace mensaro {
namespace {

// Each is built when a case first needs it.
using Shops = std::map<std::pair<Engine, Age>, BenchShop>;

// Quick measures get more samples: a limit of 16 gives 201, 50 gives 21, 300 gives 7 and 2000
// gives 3. A limit of 0 also gives 201. The counts are odd, so that the median is a sample that
// was really taken.
int Samples(const Measure& measure) {
    return measure.limit <= kFrame          ? 201
           : measure.limit <= kInstant      ? 21
           : measure.limit <= kOpeningLimit ? 7
                                            : 3;
}

// One iteration for each repetition makes a repetition one sample, and the library's median over
// repetitions the median of the samples. The figure travels in a counter, since `take` does its
// own timing.
void Register(const Measure& measure, Engine engine, Age age, Shops& shops) {
    const auto sample = [=, &shops](benchmark::State& state) {
        // Builds the shop in place, and only if the key is new. A shop whose cases are filtered
        // out is not built.
        BenchShop& shop = shops.try_emplace({engine, age}, engine, age).first->second;
        for (auto _ : state) state.counters[MedianTable::kCounter] = measure.take(shop);
    };
    benchmark::RegisterBenchmark(qUtf8Printable(CaseName(measure.name, engine, age)), sample)
        ->Iterations(1)
        ->Repetitions(Samples(measure));
}

void Run() {
    const Measures measures = ServiceMeasures() + WindowMeasures() + QueryMeasures();
    Shops shops;
    for (const Engine engine : {Engine::Sqlite, Engine::Postgres}) {
        for (const Measure& measure : measures) {
            for (const Age age : {Age::New, Age::ThreeYears}) Register(measure, engine, age, shops);
        }
    }
    MedianTable table(measures);
    benchmark::RunSpecifiedBenchmarks(&table);
}

}  // namespace
}  // namespace mensaro

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    // Set before the QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SOURCE_FOLDER "/bench/data/screen.json");
    qputenv("QT_LOGGING_RULES", "*.warning=false");  // the offscreen platform complains at every window
    QApplication application(argc, argv);
    mensaro::ApplyLook(application);
    try {
        mensaro::Run();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
