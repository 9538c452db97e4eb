// What is measured, and the limits that it should keep in the three-year shop on SQLite.
#pragma once

#include <QElapsedTimer>

#include "bench_shop.h"

namespace mensaro {

struct Measure {
    QString name;
    double limit;                            // 0 for none
    std::function<double(BenchShop&)> take;  // one sample, in `unit`
    bool ageless = false;                    // must hardly be slower than in the shop without history
    QString unit = "ms";
};

using Measures = QList<Measure>;

// Limits in milliseconds.
inline constexpr double kFrame = 16;
inline constexpr double kInstant = 50;
inline constexpr double kMonthLimit = 300;
inline constexpr double kOpeningLimit = 500;
inline constexpr double kYearLimit = 2000;

inline constexpr char kDurableCommit[] = "a one-row durable commit";
inline constexpr char kWriteLine[] = "write a line";

Measures ServiceMeasures();
Measures WindowMeasures();
Measures QueryMeasures();

template <class Work>
double Milliseconds(Work work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace mensaro
