// Redeeming a member's points.
#pragma once

#include "members/accounts/members.h"

namespace mensaro {

struct Redemption {
    int hybianhao = 0;
    double jifen = 0;  // below zero it is a gift
    QDateTime riqi;
    QString bz = {};
};

BookingOutcome RedeemPoints(Tdm& dm, const Redemption& redemption);
// Gives the points back.
void DeleteRedemption(Tdm& dm, int id);

}  // namespace mensaro
