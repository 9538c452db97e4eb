// The lines of a document while it is being entered, and the dialog that changes one of them.
#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/form_dialog.h"
#include "stock/documents/documents.h"

namespace mensaro {

// A line in a grid has the item's `id`, spmc, spdw, ck_id, ckmc, danjia, shuliang and jine.
DocumentLine LineOf(const Row& row);
// Checks the line, and works out its amount.
Row PricedLine(const WareColumns& ware, Row row);
Columns DocumentLineColumns();
// Shows the dialog for the grid's current line.
void EditCurrentLine(Tdm& dm, const WareColumns& ware, DataGrid& grid);

// On OK it has changed the `line` that it was given.
class DocumentLineDialog : public FormDialog {
protected:
    DocumentLineDialog(Tdm& dm, const WareColumns& ware, Row& line, const QString& name, QWidget* parent);
};

class Tjh_xz_frm : public DocumentLineDialog {
public:
    Tjh_xz_frm(Tdm& dm, Row& line, QWidget* parent)
        : DocumentLineDialog(dm, GoodsPurchases().forth.ware, line, "jh_xz_frm", parent) {}
};

class Tjh_ycl_xz_frm : public DocumentLineDialog {
public:
    Tjh_ycl_xz_frm(Tdm& dm, Row& line, QWidget* parent)
        : DocumentLineDialog(dm, MaterialPurchases().forth.ware, line, "jh_ycl_xz_frm", parent) {}
};

}  // namespace mensaro
