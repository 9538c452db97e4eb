// Undoing the payment of a bill whose checkout was reversed, before it is paid again or cancelled.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// A bill as it is paid: a single bill, or a merged bill with all its members. One of the two ids is 0.
struct WholeBill {
    // The bill itself, or the merged bill that it belongs to.
    static WholeBill Containing(Tdm& dm, int xs_id);
    // From a row with `xs_id` and `union_id`, such as those of kBills.
    static WholeBill Of(const Row& row) { return {row.Int("xs_id"), row.Int("union_id")}; }

    bool IsMerged() const { return union_id != 0; }
    // Where its totals are stored.
    QString Table() const { return IsMerged() ? "union" : "xs"; }
    int Id() const { return IsMerged() ? union_id : xs_id; }
    // Selects its rows of xs, with Id() as the parameter.
    QString Members() const { return IsMerged() ? "xs.union_id = ?" : "xs.id = ?"; }

    int xs_id = 0;
    int union_id = 0;
};

// A payment record, and what it did to its member's account.
struct EarlierPayment {
    int gscc_id = 0;
    bool handed_over = false;
    int hy_id = 0;
    double chuzhika = 0;
    double DianZiQuan = 0;
    double jifen = 0;
    double fanquan = 0;  // only as far as it was credited to the member
    Row rebate_row;      // its row of hychongmoney
};

// Nothing for a bill that was never paid or put on account.
std::optional<EarlierPayment> FindEarlierPayment(Tdm& dm, WholeBill bill);

// Gives the member back stored value and e-coupons, and takes back points and rebate. In the same transaction
// the caller overwrites or deletes the record, so that it is never undone twice.
void UndoPayment(Tdm& dm, const EarlierPayment& payment);

// For a bill that is about to be cancelled: undoes its payment, or that of its merged bill, and deletes the
// record. It does nothing when there is none.
void DiscardEarlierPayment(Tdm& dm, int xs_id);

// Adds to a member's stored value, e-coupons and both counts of points, as paying and undoing do.
void BookOnMember(Tdm& dm, int hy_id, double stored_value, double coupons, double points);

}  // namespace mensaro
