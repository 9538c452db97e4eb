// Card kinds, which fix a member's points rule, discount and prices.
#pragma once

#include "core/tdm.h"

namespace mensaro {

struct CardKindEntry {
    QString kaleixing;
    QString jifen = "100";  // the yuan that earn one point, as typed
    int jifencz = 1;        // an index of PointRemainderRules
    double spdz = 1;        // discount factor
    int xiaxian = 0;        // the points from which a member reaches this kind
    bool sfhymoney = true;  // member prices
};

QStringList PointRemainderRules();

// All columns of hycard, and the name once more as `mingcheng`.
Rows ListCardKinds(Tdm& dm);
// Adds a kind when `id` is 0, else changes that one and its name on its members. Returns the id.
int SaveCardKind(Tdm& dm, int id, const CardKindEntry& kind);
void DeleteCardKind(Tdm& dm, int id);

}  // namespace mensaro
