// Settles a supplier's open documents of one kind, each with an amount and a discount.
#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/form_dialog.h"
#include "stock/documents/payments.h"

namespace mensaro {

class SupplierPaymentWindow : public FormDialog {
protected:
    SupplierPaymentWindow(Tdm& dm, const DocumentKind& kind, const Row& supplier, const QString& name,
                          QWidget* parent);

private:
    void Save();

    Tdm& dm_;
    const DocumentKind& kind_;
    const int supplier_id_;
    const DocumentNumber number_;
    DataGrid* grid_;
    QLineEdit* number_edit_;
};

class Tspjhhk_frm : public SupplierPaymentWindow {
public:
    Tspjhhk_frm(Tdm& dm, const DocumentKind& kind, const Row& supplier, QWidget* parent)
        : SupplierPaymentWindow(dm, kind, supplier, "spjhhk_frm", parent) {}
};

class Tycljhhk_frm : public SupplierPaymentWindow {
public:
    Tycljhhk_frm(Tdm& dm, const DocumentKind& kind, const Row& supplier, QWidget* parent)
        : SupplierPaymentWindow(dm, kind, supplier, "ycljhhk_frm", parent) {}
};

// "酒水进货", "原材料退货" and so on, from which the payment windows make their captions.
QString PaymentSubject(const DocumentKind& kind);

}  // namespace mensaro
