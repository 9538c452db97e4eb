// Takes points off a member, who is picked from the member list.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

class Txs_jf_frm : public FormDialog {
public:
    Txs_jf_frm(Tdm& dm, QWidget* parent);

private:
    int member_id_ = 0;
};

}  // namespace mensaro
