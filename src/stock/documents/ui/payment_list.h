// The payments for purchases and the receipts for returns, each with its shares; from here they are deleted.
#pragma once

#include "platform/ui/window.h"
#include "stock/documents/document_kinds.h"

namespace mensaro {

class SupplierPaymentList : public Window {
protected:
    SupplierPaymentList(Tdm& dm, const Trade& trade, const QString& name, const QString& caption,
                        QWidget* parent);

private:
    QWidget* NewPage(Tdm& dm, const DocumentKind& kind);
    void Search();

    QList<Action> searches_;  // one for each page
};

class Tspjhhk_ck_frm : public SupplierPaymentList {
public:
    Tspjhhk_ck_frm(Tdm& dm, QWidget* parent)
        : SupplierPaymentList(dm, GoodsPurchases(), "spjhhk_ck_frm", "酒水还款查看", parent) {}
};

class Tycljhhk_ck_frm : public SupplierPaymentList {
public:
    Tycljhhk_ck_frm(Tdm& dm, QWidget* parent)
        : SupplierPaymentList(dm, MaterialPurchases(), "ycljhhk_ck_frm", "原材料还款查看", parent) {}
};

}  // namespace mensaro
