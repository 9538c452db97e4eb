// Moves stored value to another member, who is picked from those with a card.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"
#include "platform/ui/list_window.h"

namespace mensaro {

class Tcard_operate_frm : public FormDialog {
public:
    Tcard_operate_frm(Tdm& dm, const Row& source, QWidget* parent);

private:
    void PickTarget();
    void Transfer();

    Tdm& dm_;
    const Row source_;
    int target_id_ = 0;
    Form* target_;
};

// After OK the member is the grid's current row.
class Thy_selected_frm : public ListWindow {
public:
    Thy_selected_frm(Tdm& dm, QWidget* parent);
};

}  // namespace mensaro
