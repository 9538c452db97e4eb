// A cashier who does whatever the dice say, through the real rules. The same seed makes the same choices.
#pragma once

#include <QRandomGenerator>

#include "tableservice/kitchen/kitchen_queue.h"

namespace mensaro {

// `usual`, or the value of an environment variable that lengthens the run.
int RunLength(const char* variable, int usual);
// MENSARO_SEED, or 1.
int RunSeed();

// Returns the warnings that a window would show.
using DealBooking = std::function<QStringList()>;

// What the cashier has entered into a window, waiting for OK. It may be tried again after a failure.
struct Deal {
    QString name;
    DealBooking book;
};

class Trader {
public:
    // Fills an empty shop with tables, dishes, stock, members and partners: few of each, so that tills
    // collide.
    static void FurnishShop(Tdm& dm);
    static QStringList DealNames();
    // Whether a rule said no, as it often does to a cashier like this one. Any other error is a fault.
    static bool IsRefusal(const Error& error);

    // Each deal moves `clock` on, which is the one that `dm` reads.
    Trader(Tdm& dm, QDateTime& clock, int seed);

    Deal NextDeal();
    // Books the next deal, and tells whether it went through. Faults are thrown, headed by the deal's name.
    bool Trade();

    // The dice, for the deals.
    int Between(int least, int most) { return dice_.bounded(least, most + 1); }
    bool OneIn(int times) { return Between(1, times) == 1; }
    double Money(int most) { return Between(1, most * 100) / 100.0; }
    // One of the newest rows that meet the condition, or several. These refuse when there are too few.
    Row Any(const QString& table, const QString& condition = "1 = 1") {
        return Several(1, table, condition).first();
    }
    Rows Several(int count, const QString& table, const QString& condition = "1 = 1");

    Tdm& dm;
    KitchenQueue kitchen;

private:
    QDateTime& clock_;
    QRandomGenerator dice_;
};

struct DealKind {
    QString name;
    int weight;
    // Reads what a window would show, and makes the cashier's choices.
    std::function<DealBooking(Trader&)> prepare;
};

QList<DealKind> TableDeals();
QList<DealKind> KitchenDeals();
QList<DealKind> MoneyDeals();
QList<DealKind> StockDeals();

// The booking of a rule that has no warnings to give.
DealBooking Calling(auto rule, Tdm& dm, auto... arguments) {
    return [=, &dm] {
        std::invoke(rule, dm, arguments...);
        return QStringList();
    };
}

// For every dish of an open bill and each printer that it has a ticket for, the tickets printed plus the
// tickets still owed come to one. A bill paid before, and reversed since, has had what it owed cleared by its
// payment. A write that failed after a ticket printed leaves its line claimed: in doubt, and skipped where
// `claimed_in_doubt`.
QStringList CheckKitchenTickets(Tdm& dm, bool claimed_in_doubt = false);

}  // namespace mensaro
