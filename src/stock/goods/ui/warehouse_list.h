// The list of warehouses and its edit dialog.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"
#include "platform/ui/list_window.h"

namespace mensaro {

class Tck_frm : public ListWindow {
public:
    Tck_frm(Tdm& dm, QWidget* parent);
};

class Tck_cz_frm : public FormDialog {
public:
    // An empty row is a new warehouse.
    Tck_cz_frm(Tdm& dm, const Row& warehouse, QWidget* parent);
};

}  // namespace mensaro
