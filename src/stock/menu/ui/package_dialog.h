// The dialog that adds, changes or copies a package dish.
#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/form_dialog.h"
#include "stock/menu/ui/dish_form.h"

namespace mensaro {

// It saves the package, its parts and its pictures itself.
class Tdbsp_frm : public FormDialog {
public:
    enum class Mode { Edit, Copy };

    // A row without an id is a new package, and may preset spfl_id and spfl_mingcheng.
    Tdbsp_frm(Tdm& dm, const Row& package, Mode mode, QWidget* parent);

private:
    QWidget* NewPartsGroup(Tdm& dm);

    DataGrid* parts_;
};

}  // namespace mensaro
