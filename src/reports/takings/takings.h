// What the shop took: the revenue by closing time, and the business and overall statistics by opening time.
#pragma once

#include "reports/common/figures.h"

namespace mensaro {

// Each row has the key `canduan` (a meal period or a date), `port` where it is per till, and the receivables
// `zsr` = `ysr` (settled) + `wsr` (on account), besides `yh` (discounts) and `md` (free of charge).
struct Revenue {
    static Revenue Load(Tdm& dm, const DayRange& days);

    Rows by_period;
    Rows by_period_and_till;
    Rows by_day;
    Rows by_day_and_till;
};

enum class StatisticsPeriod { Month, Day };

// One row for each month or day `riqi`. Every table counts as a bill where it was opened; a merged bill's
// money counts once, with its earliest table.
Rows QueryBusinessStatistics(Tdm& dm, const DayRange& days, StatisticsPeriod period,
                             const std::optional<QString>& voucher_kind = {});
QStringList VoucherKindsOnOffer(Tdm& dm);

// Returned dishes are left out.
struct OverallStatistics {
    static OverallStatistics Load(Tdm& dm, const TimeSpan& span);

    int arrived = 0;
    int present = 0;
    Rows qrytotal;   // one row for each category, each with the totals of all bills
    Rows qrydetail;  // one row for each dish
};

}  // namespace mensaro
