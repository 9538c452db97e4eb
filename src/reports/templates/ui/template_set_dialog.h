// Chooses a set for each front-of-house template, and saves the four as a new set.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

class Trpt_template_frm : public FormDialog {
public:
    Trpt_template_frm(Tdm& dm, QWidget* parent);
};

}  // namespace mensaro
