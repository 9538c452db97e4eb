// The list of reservations.
#pragma once

#include "core/tdm.h"
#include "platform/ui/list_window.h"

namespace mensaro {

class Tkhyd_frm : public ListWindow {
public:
    // `arrive` opens a reservation's tables, over the window that it is given.
    Tkhyd_frm(Tdm& dm, std::function<void(int reservation_id, QWidget* parent)> arrive, QWidget* parent);
};

}  // namespace mensaro
