// The back office's hub: pages of tiles, each of which runs one command.
#pragma once

#include "core/tdm.h"
#include "platform/ui/window.h"

namespace mensaro {

class Tdaohang_frm : public Window {
public:
    // The main window's three buttons, each with its own set of pages.
    enum class Mode { BasicData, Settings, Statistics };

    Tdaohang_frm(Tdm& dm, Mode mode, QWidget* parent);
};

}  // namespace mensaro
