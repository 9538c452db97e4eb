// The list of employees and its edit dialog.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"
#include "platform/ui/list_window.h"

namespace mensaro {

class Tyg_frm : public ListWindow {
public:
    Tyg_frm(Tdm& dm, QWidget* parent);
};

class Tyg_cz_frm : public FormDialog {
public:
    // An empty row is a new employee. `on_added` runs after each "连续添加".
    Tyg_cz_frm(Tdm& dm, const Row& employee, Action on_added, QWidget* parent);

private:
    void AddFields();
    void Reset();

    Tdm& dm_;
    QLineEdit* code_ = nullptr;
    ChoiceBox* job_ = nullptr;
};

}  // namespace mensaro
