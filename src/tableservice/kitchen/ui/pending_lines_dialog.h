// Lets the cashier hold some of a bill's unprinted lines back before the rest go to the kitchen.
#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/form_dialog.h"
#include "tableservice/kitchen/kitchen_row.h"

namespace mensaro {

class Txsc_print_frm : public FormDialog {
public:
    Txsc_print_frm(const KitchenRows& pending, QWidget* parent);

    QList<int> LinesToPrint() const { return Ints(to_print_->AllRows(), "xsc_id"); }

private:
    DataGrid* to_print_;
};

}  // namespace mensaro
