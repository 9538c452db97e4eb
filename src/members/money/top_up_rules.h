// What a top-up credits: the amount paid plus the bonus of its band, or times the ratio of the card kind.
#pragma once

#include "core/tdm.h"

namespace mensaro {

enum class TopUpMode { Bands = 1, Ratio = -1 };

TopUpMode ReadTopUpMode(Tdm& dm);
void SaveTopUpMode(Tdm& dm, TopUpMode mode);

// Both bounds belong to the band.
struct BonusBand {
    QString bianhao;
    double xiaxian = 0;
    double shangxian = 0;
    double zengsong = 0;

    static BonusBand From(const Row& row);
    bool Holds(double amount) const { return xiaxian <= amount && amount <= shangxian; }
};

Rows ListBonusBands(Tdm& dm);
// Adds when `id` is 0. Refuses a band that touches another.
int SaveBonusBand(Tdm& dm, int id, const BonusBand& band);
void DeleteBonusBand(Tdm& dm, int id);

struct TopUpRatio {
    QString bianhao;
    int cardkindno = 0;
    std::optional<double> zsbl;  // a new ratio without one is 1
};

// With the kind's name as `kaleixing`.
Rows ListTopUpRatios(Tdm& dm);
// Rows of `id` and `mingcheng`. Refuses when there is none.
Rows CardKindsWithoutRatio(Tdm& dm);
int SaveTopUpRatio(Tdm& dm, int id, const TopUpRatio& ratio);
void DeleteTopUpRatio(Tdm& dm, int id);

struct TopUpOffer {
    double czmoney = 0;  // credited
    QString shuoming;    // the rule that applied
};

// The rules in force for one card kind.
class TopUpTerms {
public:
    TopUpTerms(Tdm& dm, int cardkindno);

    TopUpOffer OfferFor(double paid) const;

private:
    std::optional<double> ratio_;
    QList<BonusBand> bands_;
};

}  // namespace mensaro
