// The pickers of a reservation's tables and dishes. However they close, `draft` then holds what was chosen.
#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/window.h"
#include "tableservice/reservations/reservation.h"

namespace mensaro {

class Tkhyd_xztw_frm : public Window {
public:
    Tkhyd_xztw_frm(Tdm& dm, Reservation& draft, QWidget* parent);

private:
    bool IsTaken(const Row& table) const;

    const QList<int> taken_table_ids_;
    DataGrid* const chosen_;
};

class Tkhyd_xzsp_frm : public Window {
public:
    Tkhyd_xzsp_frm(Tdm& dm, Reservation& draft, QWidget* parent);
};

}  // namespace mensaro
