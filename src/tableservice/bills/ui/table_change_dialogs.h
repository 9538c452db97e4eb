// The dialogs that move a bill to another table, change an idle table's state, and change an opening.
#pragma once

#include "platform/ui/form_dialog.h"
#include "tableservice/map/dining_table.h"

namespace mensaro {

class Tghtw_frm : public FormDialog {
public:
    Tghtw_frm(Tdm& dm, const TZYClass& table, QWidget* parent);
};

// Closes with OK only when the state has changed.
class Tchange_state_frm : public Window {
public:
    Tchange_state_frm(Tdm& dm, const TZYClass& table, QWidget* parent);
};

class Txgtw_xg_frm : public FormDialog {
public:
    Txgtw_xg_frm(Tdm& dm, const TZYClass& table, QWidget* parent);
};

}  // namespace mensaro
