// The six kinds of stock documents, as data: their tables, numbers, stock effect and balances.
#pragma once

#include "stock/documents/partners.h"

namespace mensaro {

// Goods and raw materials name the same things differently.
struct WareColumns {
    bool in_lots;       // goods lie in lots in warehouses; a raw material has one book quantity
    QString items;      // the table
    QString item_id;    // of a line
    QString header_id;  // of a line
    QString total;      // of a header: the sum of its lines
    QString due;        // of a header: the agreed amount
    QString paid_id;    // of a payment's share: its document
};

// How what a supplier's document leaves open is settled later.
struct PaymentTables {
    QString table;
    QString shares;
    QString prefix;
    QString name;  // of the command, and in the operation log
};

struct DocumentKind {
    bool IsSuppliers() const { return partner == PartnerKind::Supplier; }
    // The shop owes for what comes in, and is owed for what goes out.
    PartnerBalance DebtBalance() const {
        return inbound ? PartnerBalance::Payable : PartnerBalance::Receivable;
    }
    PartnerBalance OverpaymentBalance() const {
        return inbound ? PartnerBalance::Receivable : PartnerBalance::Payable;
    }

    QString label;  // its type in the lists
    QString table;
    QString lines;
    QString prefix;
    QString report;
    PartnerKind partner;
    WareColumns ware;
    bool inbound;
    QString stock_kind;  // of the lots that it receives, or of its takes
    PaymentTables payments;
};

// A kind of document and its return, which the lists show together, the return with a negative sign.
struct Trade {
    const DocumentKind& KindOf(const Row& listed) const {
        return listed["leixing"] == back.label ? back : forth;
    }

    DocumentKind forth;
    DocumentKind back;
};

const Trade& GoodsPurchases();
const Trade& CustomerSales();
const Trade& MaterialPurchases();

// The number of a document or payment, as the window shows it.
struct DocumentNumber {
    static DocumentNumber Propose(Tdm& dm, const QString& table, const QString& prefix);
    // Inside the saving transaction. A proposed number that another till has taken meanwhile gives way to the
    // next.
    QString Claim(Tdm& dm, const QString& table, const QString& prefix) const;
    // With the text that the edit holds now.
    DocumentNumber Edited(const QString& typed) const { return {typed, proposed && typed == text}; }

    QString text;
    bool proposed = false;
};

}  // namespace mensaro
