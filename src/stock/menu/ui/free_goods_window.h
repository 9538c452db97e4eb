// Switches the free goods of newly opened tables on and off, and keeps their list.
#pragma once

#include "core/tdm.h"
#include "platform/ui/window.h"

namespace mensaro {

class Tmfzs_frm : public Window {
public:
    Tmfzs_frm(Tdm& dm, QWidget* parent);

private:
    void AddSwitch(Tdm& dm);
};

}  // namespace mensaro
