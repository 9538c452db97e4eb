// The commissions of all employees or of one: the totals, and a page for each kind.
#pragma once

#include "reports/common/ui/statistics_window.h"

namespace mensaro {

class Tygtc_ck_frm : public StatisticsWindow {
public:
    Tygtc_ck_frm(Tdm& dm, QWidget* parent);

private:
    DayRange queried_;
};

}  // namespace mensaro
