// A bill on the cashier's desk: loaded, priced for its member, and not yet paid.
#pragma once

#include "checkout/bill/checkout_sheet.h"
#include "checkout/bill/stored_bill.h"

namespace mensaro {

// The balances count the undoing of the bill's earlier payment, which paying it begins with.
struct CheckoutMember {
    double Spendable() const { return RoundTo(ye + overdraft); }

    int id = 0;
    QString mingcheng;
    QString cardno;
    QString dianhua;
    QString mm;
    QString cardkind;
    int hycard_id = 0;
    double ye = 0;
    double DianZiQuan = 0;
    double overdraft = 0;
    double jifen = 0;
    CardTerms card;
};

// Nothing but a bill number is written until CommitCheckout.
struct Checkout {
    // The open bill of a table, or the merged bill that it belongs to. Numbers the bill on first use.
    static Checkout OfTable(Tdm& dm, int xs_id);
    static Checkout OfCreditBill(Tdm& dm, WholeBill key);

    void LoadMember(Tdm& dm, int hy_id);
    void ClearMember();

    bool SettlingCreditBill() const { return bill.State() == BillState::OnAccount; }
    QString BillNo() const { return bill.header.Text("zbianhao"); }

    StoredBill bill;
    CheckoutSheet sheet;
    std::optional<CheckoutMember> member;
    QString remark;
    QString guest_name;  // the member's, or whatever the cashier has typed in its place
};

// Nothing when there is no such member.
std::optional<CheckoutMember> ReadCheckoutMember(Tdm& dm, int hy_id,
                                                 const std::optional<EarlierPayment>& undone = {});
// The members in use whose name, card number, initials or phone contain the text: id, cardno, mingcheng,
// pinyin.
Rows SearchCheckoutMembers(Tdm& dm, const QString& text);
// Likewise those whose number, padded with zeros to the width of a card, is the one read from it.
Rows CheckoutMembersOfCard(Tdm& dm, const QString& number, int width);

// The names of the kinds of vouchers.
QStringList AcceptedVoucherKinds(Tdm& dm);
// Whether a bill discount of that amount needs the password. Refuses while the shop has not decided on that.
bool DiscountNeedsPassword(Tdm& dm, double amount);

}  // namespace mensaro
