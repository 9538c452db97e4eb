// The query window as the statistics use it: with a heading, a tree beside its pages, or times of day.
#pragma once

#include "platform/ui/category_tree.h"
#include "platform/ui/query_window.h"
#include "reports/common/figures.h"

namespace mensaro {

class StatisticsWindow : public QueryWindow {
protected:
    StatisticsWindow(Tdm& dm, const QString& name, const QString& caption, QWidget* parent)
        : QueryWindow(dm, name, caption, parent), dm_(dm) {}

    // A line of its own, so call it first.
    void AddHeading(const QString& text);
    // A tree "tree" left of the pages.
    CategoryTree* AddTree();

    // In place of AddDateRange: the pickers "from", "from_time", "to" and "to_time".
    void AddTimeSpan(const DayRange& days);
    TimeSpan Span() const { return {{from_->date(), from_time_->time()}, {to_->date(), to_time_->time()}}; }

    DayRange TodayAndTomorrow() const { return {dm_.Today(), dm_.Today().addDays(1)}; }
    // The visible page's rows, as they are shown, under the variables "开始日期" and "结束日期".
    Report PageReport(const QString& name, const DayRange& days) const;

    Tdm& dm_;

private:
    QDateEdit* from_ = nullptr;
    QTimeEdit* from_time_ = nullptr;
    QDateEdit* to_ = nullptr;
    QTimeEdit* to_time_ = nullptr;
};

}  // namespace mensaro
