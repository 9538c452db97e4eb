// The windows of the meal periods, the tills' names and the protected operations.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

class Tcanduan_frm : public FormDialog {
public:
    Tcanduan_frm(Tdm& dm, QWidget* parent);
};

class TportName_frm : public Window {
public:
    TportName_frm(Tdm& dm, QWidget* parent);
};

// Refuses anyone but the administrator.
class Tmg_data_frm : public FormDialog {
public:
    Tmg_data_frm(Tdm& dm, QWidget* parent);
};

}  // namespace mensaro
