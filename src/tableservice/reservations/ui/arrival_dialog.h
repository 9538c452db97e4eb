// Opens the tables of a reservation whose guests have arrived, or changes or cancels it.
#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/form_dialog.h"
#include "tableservice/reservations/arrival.h"
#include "tableservice/reservations/ui/reserved_dish_window.h"

namespace mensaro {

// After OK the tables are open. The reserved dishes are still the caller's to serve.
class Tyd_kaitai_frm : public FormDialog {
public:
    // The free goods come out of `warehouse_id`.
    Tyd_kaitai_frm(Tdm& dm, int reservation_id, int warehouse_id, QWidget* parent);

    const SeatedParty& Party() const { return party_; }
    // Nothing unless the user wants them served now.
    const Tyd_xzxf_frm* DishesToServe() const;

private:
    void Load();

    Tdm& dm_;
    const int reservation_id_;
    DataGrid* tables_ = nullptr;
    Tyd_xzxf_frm* dishes_ = nullptr;
    QWidget* dish_group_ = nullptr;
    QCheckBox* serve_ = nullptr;
    SeatedParty party_;
};

}  // namespace mensaro
