// The four meal periods of a day, in whole hours.
#pragma once

#include <array>

#include "platform/db/database.h"

namespace mensaro {

struct TTimeBetween {
    static constexpr int kPeriodCount = 4;

    static TTimeBetween Load(Database& db);

    // The first period that holds the hour, or -1. One whose begin is not below its end wraps midnight.
    int PeriodIndexOf(int hour) const;
    QString PeriodName(int hour) const;

    std::array<int, 2 * kPeriodCount> Bounds = {6, 10, 10, 16, 16, 21, 21, 6};  // begin1, end1, begin2 ...
};

}  // namespace mensaro
