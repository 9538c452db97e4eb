// The two windows that present the dealer.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

// Shown at start-up while [companyInfo] name is empty. It stores nothing.
class TcompanyInfo_frm : public FormDialog {
public:
    TcompanyInfo_frm(Tdm& dm, QWidget* parent);
};

class TAboutCompFrm : public Window {
public:
    TAboutCompFrm(Tdm& dm, QWidget* parent);
};

}  // namespace mensaro
