// The top-up rules: the bands, the ratios, and which of the two is in force.
#pragma once

#include <QRadioButton>

#include "core/tdm.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

class Tchongmoneygz_frm : public FormDialog {
public:
    Tchongmoneygz_frm(Tdm& dm, QWidget* parent);

private:
    // A grid with "添加", "修改" and "删除", under the option that puts it in force.
    template <class Dialog>
    QRadioButton* AddRules(const QString& option, DataGrid* grid, Rows (*list)(Tdm&),
                           void (*remove)(Tdm&, int));

    Tdm& dm_;
};

// For both an empty row is a new rule.
class Tchongmoneygz_xz_frm : public FormDialog {
public:
    Tchongmoneygz_xz_frm(Tdm& dm, const Row& band, QWidget* parent);
};

class Tchongmoneybl_xz_frm : public FormDialog {
public:
    Tchongmoneybl_xz_frm(Tdm& dm, const Row& ratio, QWidget* parent);
};

}  // namespace mensaro
