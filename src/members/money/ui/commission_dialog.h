// What employees earn on new members, on top-ups and on the bills of guests they introduced.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

class Tywy_tc_frm : public FormDialog {
public:
    Tywy_tc_frm(Tdm& dm, QWidget* parent);
};

}  // namespace mensaro
