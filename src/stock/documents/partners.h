// Suppliers and customers, with the two balances that their documents move.
#pragma once

#include "core/tdm.h"

namespace mensaro {

enum class PartnerKind { Supplier, Customer };

// The two are never netted: an overpayment raises the opposite one.
enum class PartnerBalance {
    Receivable,  // ysjine: what the partner owes the shop
    Payable,     // yfjine: what the shop owes the partner
};

QString PartnerTable(PartnerKind kind);
QString PartnerNoun(PartnerKind kind);  // "供货商" or "客户"

// Those in use, with all columns.
Rows ListPartners(Tdm& dm, PartnerKind kind);
// `loaded` is the row that the user started from, empty for a new partner. A balance is written only when it
// differs from that, so that documents booked meanwhile stay in it. Returns the id.
int SavePartner(Tdm& dm, PartnerKind kind, const Row& loaded, const Row& fields);
// Only marks the partner, whose documents still show the name.
void DeletePartner(Tdm& dm, PartnerKind kind, int id);

void AddToPartnerBalance(Tdm& dm, PartnerKind kind, int id, PartnerBalance balance, double amount);

}  // namespace mensaro
