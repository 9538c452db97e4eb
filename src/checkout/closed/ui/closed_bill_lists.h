// The windows of the bills on account and of the shift's settled bills. Both close with OK after a reversal.
#pragma once

#include <QTreeWidget>

#include "platform/ui/command_bar.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/date_range_edit.h"
#include "platform/ui/window.h"
#include "tableservice/bills/payment_undo.h"

namespace mensaro {

enum class BillListUse { Work, ViewOnly };

// Dates, search and commands above the bills, and the current bill's lines below them.
class ClosedBillsWindow : public Window {
protected:
    struct Layout {
        QString name;
        QString caption;
        QString search_label;
        QString note;
        Columns bills;
        Columns lines;
        QWidget* side = nullptr;
    };

    ClosedBillsWindow(Tdm& dm, BillListUse use, const Layout& layout, QWidget* parent);

    void Search();
    // Runs the action on the current bill, if there is one, once the right has been tested.
    Action OnCurrentBill(Right right, std::function<void(WholeBill)> action);
    void AddReverseButton(Right right, BillState state, void (*reverse)(Tdm&, WholeBill));

    Tdm& dm_;
    CommandBar* bar_;
    DateRangeEdit* dates_;
    QLineEdit* search_;
    DataGrid* bills_;

private:
    void LoadBillLines();

    DataGrid* lines_;
};

class Tgzd_frm : public ClosedBillsWindow {
public:
    Tgzd_frm(Tdm& dm, BillListUse use, QWidget* parent);

private:
    void LoadCreditBills();
    void FilterByMember();

    QTreeWidget* members_;
    Rows loaded_;
};

class Tjzd_frm : public ClosedBillsWindow {
public:
    Tjzd_frm(Tdm& dm, BillListUse use, QWidget* parent);

private:
    void LoadSettledBills(std::optional<DayRange> days);
    void DeleteTakeaway(WholeBill bill);

    std::optional<DayRange> days_;
};

}  // namespace mensaro
