// The settings of the two card readers.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

class Tic_setting_frm : public FormDialog {
public:
    Tic_setting_frm(Tdm& dm, QWidget* parent);
};

class TM1_seting_frm : public FormDialog {
public:
    TM1_seting_frm(Tdm& dm, QWidget* parent);
};

}  // namespace mensaro
