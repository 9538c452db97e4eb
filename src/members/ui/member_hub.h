// The page of tiles that leads to every member window, and its help.
#pragma once

#include "core/tdm.h"
#include "platform/ui/window.h"

namespace mensaro {

class Thy_main_frm : public Window {
public:
    Thy_main_frm(Tdm& dm, QWidget* parent);
};

class Thelp_hy_frm : public Window {
public:
    explicit Thelp_hy_frm(QWidget* parent);
};

}  // namespace mensaro
