// The windows of the revenue, the business statistics and the overall statistics.
#pragma once

#include "reports/common/ui/statistics_window.h"
#include "reports/takings/takings.h"

namespace mensaro {

class Tck_yysr_frm : public StatisticsWindow {
public:
    Tck_yysr_frm(Tdm& dm, QWidget* parent);

private:
    // A page with two pages of its own: over all tills, and per till.
    void AddTables(const QString& key_title, const QString& all_tills_title, const QString& footer);
    // The place of the visible table among `tables_`. On a chart's page it refuses with this text.
    int VisibleTable(const QString& refusal) const;

    QList<DataGrid*> tables_;
};

class TYingYeTongJi_frm : public StatisticsWindow {
public:
    TYingYeTongJi_frm(Tdm& dm, QWidget* parent);
};

class TZongHeTongJi_frm : public StatisticsWindow {
public:
    TZongHeTongJi_frm(Tdm& dm, QWidget* parent);

private:
    void Print();

    TimeSpan queried_;
    OverallStatistics statistics_;
};

}  // namespace mensaro
