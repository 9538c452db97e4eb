// The windows on what was sold, given, returned and cooked to order.
#pragma once

#include "reports/common/ui/statistics_window.h"

namespace mensaro {

// The sold lines with their gross margin.
class Tck_spml_frm : public StatisticsWindow {
public:
    Tck_spml_frm(Tdm& dm, QWidget* parent);
};

// The gross margin by day, as charts.
class Tck_spmltb_frm : public StatisticsWindow {
public:
    Tck_spmltb_frm(Tdm& dm, QWidget* parent);
};

// The sales by dish.
class Tcp_xftj_frm : public StatisticsWindow {
public:
    Tcp_xftj_frm(Tdm& dm, QWidget* parent);
};

// Purchases, sales and stock by item.
class Tck_jhxs_frm : public StatisticsWindow {
public:
    Tck_jhxs_frm(Tdm& dm, QWidget* parent);
};

// The lines that bear one mark, and their sums by dish.
class MarkedLinesWindow : public StatisticsWindow {
protected:
    struct Wording {
        QString search;
        QString details_page;
        QString totals_page;
        QString quantity;
        QString value;
    };

    void Build(const QString& mark, const Wording& wording, const Columns& more_columns);

    using StatisticsWindow::StatisticsWindow;
};

class Tzs_cp_frm : public MarkedLinesWindow {
public:
    Tzs_cp_frm(Tdm& dm, QWidget* parent);
};

class Ttc_cp_frm : public MarkedLinesWindow {
public:
    Ttc_cp_frm(Tdm& dm, QWidget* parent);
};

// The lines for which the guests named a cook.
class Tcs_cp_frm : public StatisticsWindow {
public:
    Tcs_cp_frm(Tdm& dm, QWidget* parent);
};

}  // namespace mensaro
