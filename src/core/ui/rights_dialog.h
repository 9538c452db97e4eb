// The tree of one user's rights, in their groups.
#pragma once

#include "core/users.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

class Tpermission_frm : public FormDialog {
public:
    Tpermission_frm(Tdm& dm, const TUser& user, QWidget* parent);
};

}  // namespace mensaro
