// The list of raw materials, its edit dialog, and the list of what should be left of them.
#pragma once

#include "stock/ui/categorised_list.h"

namespace mensaro {

class Tsp_ycl_frm : public CategorisedList {
public:
    Tsp_ycl_frm(Tdm& dm, QWidget* parent);
};

class Tspycl_cz_frm : public FormDialog {
public:
    // A row without an id is a new material, and may preset yclfl_id and yclfl_mingcheng.
    Tspycl_cz_frm(Tdm& dm, const Row& material, QWidget* parent);
};

class Tycl_kc_frm : public ListWindow {
public:
    Tycl_kc_frm(Tdm& dm, QWidget* parent);
};

// How the pickers show the rows of ListMaterials.
Columns OfferedMaterialColumns();

}  // namespace mensaro
