// Changes the logged-in user's own password, after checking the current one.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

class Tyg_xgmm_frm : public FormDialog {
public:
    Tyg_xgmm_frm(Tdm& dm, QWidget* parent);

private:
    void Verify();
    void SetVerified(bool verified);
    void Save();

    Tdm& dm_;
    PasswordEdit* current_;
    QPushButton* verify_;
    PasswordEdit* new_;
    PasswordEdit* again_;
    bool verified_ = false;
};

}  // namespace mensaro
