// The lists of suppliers and of customers, and their edit dialogs.
#pragma once

#include "platform/ui/form_dialog.h"
#include "platform/ui/list_window.h"
#include "stock/documents/partners.h"
#include "stock/ui/stock_fields.h"

namespace mensaro {

class PartnerList : public ListWindow {
protected:
    PartnerList(Tdm& dm, PartnerKind kind, ListUse use, const QString& name, const QString& caption,
                QWidget* parent);
};

class Tghs_frm : public PartnerList {
public:
    Tghs_frm(Tdm& dm, ListUse use, QWidget* parent);
};

class Tkh_frm : public PartnerList {
public:
    Tkh_frm(Tdm& dm, ListUse use, QWidget* parent);
};

// An empty row is a new partner.
class PartnerDialog : public FormDialog {
protected:
    PartnerDialog(Tdm& dm, PartnerKind kind, const Row& partner, const QString& name, const QString& caption,
                  QWidget* parent);
};

class Tghs_cz_frm : public PartnerDialog {
public:
    Tghs_cz_frm(Tdm& dm, const Row& supplier, QWidget* parent)
        : PartnerDialog(dm, PartnerKind::Supplier, supplier, "ghs_cz_frm", "供货商信息编辑", parent) {}
};

class Tkh_cz_frm : public PartnerDialog {
public:
    Tkh_cz_frm(Tdm& dm, const Row& customer, QWidget* parent)
        : PartnerDialog(dm, PartnerKind::Customer, customer, "kh_cz_frm", "客户操作", parent) {}
};

// "供货商：" or "客  户：".
QString PartnerLabel(PartnerKind kind);
// A field "edtghs" whose button, named "choose_partner", picks from the list.
ChosenEdit* NewPartnerEdit(Tdm& dm, PartnerKind kind, QWidget* window, const QString& button_text = "查找");
// The same as a filter, with "清除".
ChosenEdit* AddPartnerFilter(Tdm& dm, PartnerKind kind, CommandBar& bar, const QString& button_text = "查找");

}  // namespace mensaro
