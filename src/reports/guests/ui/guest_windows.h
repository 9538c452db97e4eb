// The windows that count guests and the use of the tables.
#pragma once

#include "reports/common/ui/statistics_window.h"

namespace mensaro {

// One day's guests by the hour.
class Tck_rs_frm : public StatisticsWindow {
public:
    Tck_rs_frm(Tdm& dm, QWidget* parent);
};

// One month's guests by the day.
class Tck_rsts_frm : public StatisticsWindow {
public:
    Tck_rsts_frm(Tdm& dm, QWidget* parent);
};

// One month's bills by table and day.
class Ttw_sytj_frm : public StatisticsWindow {
public:
    Ttw_sytj_frm(Tdm& dm, QWidget* parent);
};

// Thirty days' reservations by table and day.
class Ttw_ydtj_frm : public StatisticsWindow {
public:
    Ttw_ydtj_frm(Tdm& dm, QWidget* parent);
};

// The tables by their present state.
class Tzyzt_frm : public Window {
public:
    Tzyzt_frm(Tdm& dm, QWidget* parent);
};

}  // namespace mensaro
