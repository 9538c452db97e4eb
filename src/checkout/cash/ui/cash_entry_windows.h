// Entering and listing other income and expense.
#pragma once

#include "checkout/cash/cash_entries.h"
#include "platform/ui/form_dialog.h"
#include "platform/ui/query_window.h"

namespace mensaro {

// Stays open for the next entry.
class CashEntryDialog : public FormDialog {
protected:
    // Protected, so that a dialog is built only through a subclass that fixes its name and kind.
    CashEntryDialog(Tdm& dm, const QString& name, const QString& lx, QWidget* parent);

private:
    void Save();

    Tdm& dm_;
    // 收入 or 支出 as the subclass passes it; captions and the stored entry both use it.
    const QString lx_;
    NumberEdit* amount_;
};

class Tgsqtsr_frm : public CashEntryDialog {
public:
    Tgsqtsr_frm(Tdm& dm, QWidget* parent) : CashEntryDialog(dm, "gsqtsr_frm", kOtherIncome, parent) {}
};

class Tgsqtzc_frm : public CashEntryDialog {
public:
    Tgsqtzc_frm(Tdm& dm, QWidget* parent) : CashEntryDialog(dm, "gsqtzc_frm", kOtherExpense, parent) {}
};

class Tgsqtsrlb_frm : public QueryWindow {
public:
    Tgsqtsrlb_frm(Tdm& dm, QWidget* parent);

private:
    // The actions read grid_ when they are clicked, not when the menu is built.
    QMenu* NewPopup();

    Tdm& dm_;
    DataGrid* grid_;
};

}  // namespace mensaro
