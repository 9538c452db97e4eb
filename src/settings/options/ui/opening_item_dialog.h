// Chooses the dish that is put on every new bill.
#pragma once

#include "platform/ui/form_dialog.h"
#include "settings/options/ui/setting_bindings.h"

namespace mensaro {

class Tkdsp_frm : public FormDialog {
public:
    Tkdsp_frm(Tdm& dm, QWidget* parent);

private:
    void Pick();
    void Choose(const QString& name, int id);

    Tdm& dm_;
    SettingBindings settings_;
    QLineEdit* name_;
    QString dish_id_;
};

}  // namespace mensaro
