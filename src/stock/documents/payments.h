// Payments to suppliers for purchases, and receipts from them for returns: each settles open documents of one
// kind.
#pragma once

#include "stock/documents/document_kinds.h"

namespace mensaro {

struct PaymentShare {
    bool Exceeds(double open_amount) const;

    int document_id = 0;
    double jine = 0;
    double yhjine = 0;
};

struct SupplierPayment {
    DocumentNumber number;
    int ghs_id = 0;
    int yg_id = 0;
    QString bz;
    QList<PaymentShare> shares;  // those of nothing are left out
};

// The supplier's documents that still have something open, with `total`, ghsmc and ygmc.
Rows ListUnsettledDocuments(Tdm& dm, const DocumentKind& kind, int ghs_id);
int SaveSupplierPayment(Tdm& dm, const DocumentKind& kind, const SupplierPayment& payment);
// Does nothing when the payment is gone already.
void DeleteSupplierPayment(Tdm& dm, const DocumentKind& kind, int id);

// With ghsmc and ygmc. The supplier 0 is all of them.
Rows ListSupplierPayments(Tdm& dm, const DocumentKind& kind, const DayRange& days, int ghs_id);
// With their document's zbianhao, jhzje (its total), curqkjine and curyhjine.
Rows ListPaymentShares(Tdm& dm, const DocumentKind& kind, int payment_id);

}  // namespace mensaro
