// The fast-food and takeaway counter.
#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/window.h"
#include "tableservice/takeaway/takeaway_order.h"

namespace mensaro {

// Closing it drops the order that is not paid yet.
class TwaiMai_frm : public Window {
public:
    TwaiMai_frm(Tdm& dm, QWidget* parent);

private:
    QWidget* NewCommands();
    QWidget* NewDesignCommands();
    Action OnLine(std::function<void(int index)> action);
    void ShowOrder();
    void AddDishes();
    void Pay();
    void ReprintKitchenTickets();

    Tdm& dm_;
    TakeawayOrder order_;
    DataGrid* const lines_;
    QLabel* const total_;
};

}  // namespace mensaro
