// The window in which a cashier hands the shift over.
#pragma once

#include "checkout/cash/handover.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

class Tjjb_frm : public FormDialog {
public:
    Tjjb_frm(Tdm& dm, QWidget* parent);

private:
    using Captions = std::initializer_list<std::pair<const char*, const char*>>;

    // Labels for these names, which ShowShift fills.
    Form* NewFigures(Captions captions, int columns = 1);
    QWidget* NewAmountsPage();
    QWidget* NewEntryForm();

    void ShowShift();
    HandoverEntry Entry() const;
    void Save();

    Tdm& dm_;
    Shift shift_;
    QList<Form*> figures_;
    Form* entry_;
    NumberEdit* handed_over_;
    NumberEdit* reserve_;
    QLabel* deposits_hint_;
    DataGrid* categories_;
};

}  // namespace mensaro
