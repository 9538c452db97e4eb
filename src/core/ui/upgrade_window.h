// The wizard that brings the database up to this version of the program.
#pragma once

#include "core/tdm.h"
#include "platform/ui/window.h"

namespace mensaro {

class Tupdata_frm : public Window {
public:
    Tupdata_frm(Tdm& dm, QWidget* parent);
};

}  // namespace mensaro
