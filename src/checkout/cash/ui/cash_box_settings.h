// The settings of the cash drawer and the customer display.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

class TfrmCashBoxSetting : public FormDialog {
public:
    TfrmCashBoxSetting(Tdm& dm, QWidget* parent);

    bool DisplayTicked() const { return display_on_->isChecked(); }

private:
    void TestDisplay();

    Tdm& dm_;
    IniBindings settings_;
    QCheckBox* display_on_;
    ChoiceBox* display_port_;
};

// Shows the dialog with the display closed, so that its port can be tested. However the dialog is left, the
// display then follows its tick.
bool EditDrawerAndDisplay(Tdm& dm, QWidget* parent);

}  // namespace mensaro
