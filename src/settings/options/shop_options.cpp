#include "settings/options/shop_options.h"

#include <bitset>

namespace mensaro {
namespace {

constexpr int kHoursInADay = 24;

void CheckMealPeriods(const TTimeBetween& periods) {
    std::bitset<kHoursInADay> taken;
    bool midnight_taken = false;
    for (int period = 0; period < TTimeBetween::kPeriodCount; ++period) {
        const int begin = periods.Bounds[2 * period];
        int end = periods.Bounds[2 * period + 1];
        if (begin >= end) {
            if (std::exchange(midnight_taken, true)) throw Refusal("结束时间必须大于开始时间");
            end += kHoursInADay;
        }
        for (int hour = begin; hour < end; ++hour) {
            if (taken[hour % kHoursInADay]) throw Refusal("在区间之内有重复的数据");
            taken.set(hour % kHoursInADay);
        }
    }
}

}  // namespace

void SaveMealPeriods(Tdm& dm, const TTimeBetween& periods) {
    CheckMealPeriods(periods);
    Row row;
    for (int period = 0; period < TTimeBetween::kPeriodCount; ++period) {
        row.Set(QString("begin%1").arg(period + 1), periods.Bounds[2 * period]);
        row.Set(QString("end%1").arg(period + 1), periods.Bounds[2 * period + 1]);
    }
    Transaction transaction(dm.db);
    dm.db.Save("canduan", dm.db.Scalar("select min(id) from canduan").Int(), row);
    transaction.Commit();
    dm.LoadMealPeriods();
}

Rows OpeningItemCandidates(Tdm& dm) {
    return dm.db.OpenQuery(
        "select sp.id, sp.zbianhao, sp.mingcheng, sp.pinyin from sp left join spfl on spfl.id = sp.spfl_id "
        "where coalesce(sp.sftc, 0) = 0 and coalesce(sp.sfjkc, 0) = 0 and coalesce(sp.sfdb, 0) = 0 "
        "and coalesce(spfl.dyj, '') = '' order by sp.id");
}

Rows ListTerminalNames(Tdm& dm) {
    return dm.db.OpenQuery("select * from duankou order by id");
}

void AddTerminalName(Tdm& dm, const QString& name) {
    if (name.trimmed().isEmpty()) throw Refusal("请填写名称");
    if (name == kHandheldTill || name == kDefaultTill) throw Refusal("该字被系统所用，请填写其它名称");
    Transaction transaction(dm.db);
    if (dm.db.Exists("select 1 from duankou where mingcheng = ?", {name}))
        throw Refusal("不能添加重复的名称");
    dm.db.Insert("duankou", {{"mingcheng", name}, {"bianhao", 0}});
    transaction.Commit();
}

void DeleteTerminalName(Tdm& dm, int id) {
    dm.db.Delete("duankou", id);
}

}  // namespace mensaro
