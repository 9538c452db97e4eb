// The window of the code lists, and the dialogs for one entry.
#pragma once

#include "platform/ui/form_dialog.h"
#include "settings/dictionaries/dictionaries.h"

namespace mensaro {

// Each list's grid is named after its table.
class Txt_sjzd_frm : public Window {
public:
    // All four side by side.
    Txt_sjzd_frm(Tdm& dm, QWidget* parent);
    Txt_sjzd_frm(Tdm& dm, const QList<Dictionary>& lists, QWidget* parent);
};

// A reason or a voucher kind. An empty row is a new entry.
class Tsjzd_cz2_frm : public FormDialog {
public:
    Tsjzd_cz2_frm(Tdm& dm, const Dictionary& list, const Row& entry, QWidget* parent);

    int SavedId() const { return id_; }

protected:
    QLineEdit* name_;
    QLabel* name_hint_;

private:
    int id_;
};

// A customer request, which also has pinyin initials.
class Tsjzd_cz_frm : public Tsjzd_cz2_frm {
public:
    Tsjzd_cz_frm(Tdm& dm, const Row& entry, QWidget* parent);
};

}  // namespace mensaro
