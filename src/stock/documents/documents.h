// Saving and deleting a stock document of any kind, with its effect on stock and on the partner's balances.
#pragma once

#include "stock/documents/document_kinds.h"

namespace mensaro {

struct DocumentLine {
    double Amount() const { return RoundTo(danjia * shuliang); }
    // Refuses a negative quantity, and goods without a warehouse.
    void Check(const WareColumns& ware) const;

    int item_id = 0;
    int ck_id = 0;  // raw materials have none
    double danjia = 0;
    double shuliang = 0;
};

struct StockDocument {
    double Quantity() const;
    double Total() const;
    double Discount() const { return RoundTo(Total() - RoundTo(due)); }
    double Debt() const { return RoundTo(RoundTo(due) - RoundTo(paid)); }

    DocumentNumber number;
    int partner_id = 0;
    int yg_id = 0;
    QDateTime riqi;
    QList<DocumentLine> lines;
    double due = 0;
    double paid = 0;
    QString bz;
};

// Lines are stored, and move stock, with two decimals. Returns the header's id.
int SaveStockDocument(Tdm& dm, const DocumentKind& kind, const StockDocument& document);
// Takes back all that saving did. Does nothing when the document is gone already.
void DeleteStockDocument(Tdm& dm, const DocumentKind& kind, int id);

}  // namespace mensaro
