// Shows one member, as the main window's F4 finds them.
#pragma once

#include "core/tdm.h"
#include "platform/ui/window.h"

namespace mensaro {

class Thy_detail_frm : public Window {
public:
    Thy_detail_frm(Tdm& dm, int id, QWidget* parent);
};

}  // namespace mensaro
