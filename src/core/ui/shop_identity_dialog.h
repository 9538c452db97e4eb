// Edits the shop's name, address and phone.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

class TCompany_frm : public FormDialog {
public:
    TCompany_frm(Tdm& dm, QWidget* parent);

    // The user would rather end the program than name the shop.
    bool QuitChosen() const { return quit_chosen_; }
    void reject() override;

private:
    Tdm& dm_;
    QLineEdit* name_;
    bool quit_chosen_ = false;
};

}  // namespace mensaro
