// Saving and deleting a stock document of any kind, with its effect on stock and on the partner's balances.
#pragma once

#include "stock/documents/document_kinds.h"

namespace mensaro {

// A line's price may be negative (a price taken back); its quantity is above 0. Both count with two decimals.
struct DocumentLine {
    static NumberShape PriceShape() { return NumberShape::SignedMoney(); }
    static NumberShape QuantityShape() { return NumberShape::Quantity().Positive(); }

    double Price() const { return PriceShape().Round(danjia); }
    double Quantity() const { return QuantityShape().Round(shuliang); }
    // From the price and quantity as they are stored, so that the line, the header and the stock agree.
    double Amount() const { return RoundTo(Price() * Quantity()); }
    // Refuses a price or quantity outside its shape, one that rounds to 0 included, and goods without a
    // warehouse.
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
