// Which events send a member a text message, and with what words.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

class TSMSInfo_frm : public FormDialog {
public:
    TSMSInfo_frm(Tdm& dm, QWidget* parent);
};

}  // namespace mensaro
