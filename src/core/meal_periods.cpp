#include "core/meal_periods.h"

namespace mensaro {

TTimeBetween TTimeBetween::Load(Database& db) {
    TTimeBetween periods;
    const std::optional<Row> row = db.First("select * from canduan order by id");
    for (int period = 0; row && period < kPeriodCount; ++period) {
        periods.Bounds[2 * period] = row->Int(QString("begin%1").arg(period + 1));
        periods.Bounds[2 * period + 1] = row->Int(QString("end%1").arg(period + 1));
    }
    return periods;
}

int TTimeBetween::PeriodIndexOf(int hour) const {
    for (int period = 0; period < kPeriodCount; ++period) {
        const int begin = Bounds[2 * period];
        const int end = Bounds[2 * period + 1];
        if (begin < end ? hour >= begin && hour < end : hour >= begin || hour < end) return period;
    }
    return -1;
}

QString TTimeBetween::PeriodName(int hour) const {
    return QStringList{"早餐段", "午餐段", "晚餐段", "夜宵"}.value(PeriodIndexOf(hour), "餐段外");
}

}  // namespace mensaro
