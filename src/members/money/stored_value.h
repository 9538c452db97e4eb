// The guests' money. Each change of a balance and its record are one transaction, which reads the balance
// anew.
#pragma once

#include "members/accounts/members.h"

namespace mensaro {

// What a top-up and an e-coupon change both record.
struct MemberMovement {
    int hybianhao = 0;
    int zyid = 0;  // the employee
    QDateTime riqi;
    QString bz = {};
};

struct TopUp {
    MemberMovement movement;
    std::optional<double> sfmoney;  // paid; nothing for a text that is no number
    std::optional<double> czmoney;  // credited
    QString shuoming = {};          // the rule that gave it
};

double TopUpCommission(const Tdm& dm, double paid);
Report TopUpReceipt(Tdm& dm, const TopUp& top_up, const Row& member_before);
// Also prints the receipt, where [option] czprint asks for it.
BookingOutcome TopUpMember(Tdm& dm, const TopUp& top_up);
// Takes the credit back, even where the member has spent it.
void DeleteTopUp(Tdm& dm, int id);

struct BalanceTransfer {
    int fkhbh = 0;  // from this member
    int tkhbh = 0;  // to that one
    double jine = 0;
    int zyid = 0;
    QDate riqi;
    QString bz = {};
};

void RequireBalance(const Row& member, double amount);
BookingOutcome TransferBalance(Tdm& dm, const BalanceTransfer& transfer);

// The member's e-coupon balance after a change, and the refusal of one below zero.
double CouponsAfter(const Row& member, double change);
void RequireCouponsCover(const Row& member, double change);
BookingOutcome ChangeCoupons(Tdm& dm, const MemberMovement& movement, double change);

}  // namespace mensaro
