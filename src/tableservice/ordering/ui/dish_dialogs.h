// Two dialogs on a dish that is about to be ordered: who cooks it, and what a package holds.
#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/form_dialog.h"
#include "tableservice/ordering/order_line.h"

namespace mensaro {

Columns PackagePartColumns();

// Changes `line` when it is closed with OK, and only in what was asked. An emptied price is the list price
// of `dish`, as in the ordering window.
class Tchushi_frm : public FormDialog {
public:
    struct Ask {
        bool chef = false;
        bool quantity_and_price = false;
    };

    Tchushi_frm(Tdm& dm, const Row& dish, NewOrderLine& line, Ask ask, QWidget* parent);
};

class Tdbsp_ckxx_frm : public Window {
public:
    Tdbsp_ckxx_frm(Tdm& dm, const QString& PackageName, int PackageId, QWidget* parent);
};

}  // namespace mensaro
