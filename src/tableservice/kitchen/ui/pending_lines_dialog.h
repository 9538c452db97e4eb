// Lets the cashier hold some of a bill's unprinted lines back before the rest go to the kitchen.
#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/form_dialog.h"
#include "tableservice/kitchen/kitchen_row.h"

namespace mensaro {

class Txsc_print_frm : public FormDialog {
public:
    // Lines that a till has in hand (an ordering visit, or a print under way) start in the hold list: after
    // that till has died the cashier moves them over. So do those whose ticket the kitchen may have already
    // (`may_have_printed`), until the cashier has asked. `printers` are those that still wait for each line,
    // and `parts` name the parts that a package still waits for when its own tickets are out.
    Txsc_print_frm(const KitchenRows& pending, const QHash<int, QString>& printers,
                   const QHash<int, QStringList>& parts, const QSet<int>& may_have_printed, QWidget* parent);

    // Each line with the state it had when the window read it.
    QHash<int, int> LinesToPrint() const;

private:
    DataGrid* to_print_;
};

}  // namespace mensaro
