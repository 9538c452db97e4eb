// The three lists of bills, each above the lines of its current bill.
#pragma once

#include "reports/bills/bill_queries.h"
#include "reports/common/ui/statistics_window.h"

namespace mensaro {

class SettledBillQuery : public StatisticsWindow {
protected:
    // The pop-up "打印" previews what `receipt` makes of the current bill.
    SettledBillQuery(Tdm& dm, const QString& name, const QString& caption, const Columns& price_columns,
                     std::function<Report(const Row&)> receipt, QWidget* parent);

    // By the dates and the tree's current node.
    virtual SettledBillFilter Filter() const = 0;

    CategoryTree* tree_;
};

// By cashier or by the kind of payment.
class Tck_xxzd_frm : public SettledBillQuery {
public:
    Tck_xxzd_frm(Tdm& dm, QWidget* parent);

private:
    SettledBillFilter Filter() const override;
};

// By till.
class Tck_sydzd_frm : public SettledBillQuery {
public:
    Tck_sydzd_frm(Tdm& dm, QWidget* parent);

private:
    SettledBillFilter Filter() const override;
};

// The bills that are open now.
class Tdqzd_frm : public Window {
public:
    Tdqzd_frm(Tdm& dm, QWidget* parent);
};

}  // namespace mensaro
