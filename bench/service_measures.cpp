// What the cashier waits for during service.
#include "checkout/bill/checkout_commit.h"
#include "checkout/cash/handover.h"
#include "checkout/closed/closed_bills.h"
#include "core/logs.h"
#include "measures.h"
#include "members/accounts/members.h"
#include "tableservice/map/table_map.h"
#include "tableservice/ordering/dish_choices.h"

namespace mensaro {
namespace {

// For what changes nothing, and so needs no preparing.
template <class Work>
auto Reading(Work work) {
    // Holds `work` by value, since the returned function outlives this call.
    return [work](BenchShop& shop) { return Milliseconds([&] { work(shop.dm); }); };
}

// The yardstick for "write a line", which may take five times as long. Beginning the transaction
// is timed along with the commit.
double DurableCommit(BenchShop& shop) {
    return Milliseconds([&] {
        Transaction transaction(shop.dm.db);
        WriteSysLog(shop.dm, "admin", "bench", "commit", "");
        transaction.Commit();
    });
}

// Only the opening is timed. Settling afterwards frees the table, without which the next sample
// would find it taken.
double OpenTable(BenchShop& shop) {
    int bill = 0;
    const double time = Milliseconds([&] { bill = shop.Open(BenchShop::kFreeTable); });
    shop.Settle(bill);
    return time;
}

// Times the ninth line of a bill that already has eight. A new bill for each sample keeps that
// number the same.
double WriteLine(BenchShop& shop) {
    const int bill = shop.OpenAndOrder(BenchShop::kFreeTable);
    const double time = Milliseconds([&] { shop.Order(bill, BenchShop::kStockedDish); });
    shop.Settle(bill);
    return time;
}

double LoadCheckout(BenchShop& shop) {
    const int bill = shop.OpenAndOrder(BenchShop::kFreeTable);
    const double time = Milliseconds([&] { Checkout::OfTable(shop.dm, bill); });
    shop.Settle(bill);
    return time;
}

// By a member's card, which has the most to write.
double CommitMembersCheckout(BenchShop& shop) {
    const int bill = shop.OpenAndOrder(BenchShop::kFreeTable);
    Checkout checkout = Checkout::OfTable(shop.dm, bill);
    // Gives member ids from 1 to 1000: bill 2345 pays as member 346. Successive bills thus charge
    // different members. The member is loaded before the payment is made from the checkout.
    checkout.LoadMember(shop.dm, bill % 1000 + 1);
    const PendingPayment payment = PendingPayment::MemberCard(checkout);
    const double time = Milliseconds([&] { CommitCheckout(shop.dm, checkout, payment); });
    // The bill is already paid, so Settle would not do here: only the table remains to be freed,
    // outside the timing.
    FinishCleaning(shop.dm, BenchShop::kFreeTable);
    return time;
}

auto SearchDishes(const QString& text) {
    return Reading([text](Tdm& dm) { OrderableDishes(dm, BenchShop::kWarehouse, {.text = text}); });
}

}  // namespace

// The `true` marks a measure as ageless, to be compared with the new shop. The durable commit has
// no limit, but its median is needed to judge "write a line".
Measures ServiceMeasures() {
    return {
        {kDurableCommit, 0, DurableCommit},
        {"load the map", kFrame, Reading([](Tdm& dm) { TableMap().Load(dm); }), true},
        {"open a table", kFrame, OpenTable, true},
        {kWriteLine, kFrame, WriteLine, true},
        {"dish search, first letter", kFrame, SearchDishes("s"), true},
        {"dish search, box emptied", kFrame, SearchDishes(""), true},
        {"commit a checkout", kFrame, CommitMembersCheckout, true},
        {"load the checkout", kInstant, LoadCheckout},
        {"find a member by card", kInstant,
         Reading([](Tdm& dm) { CheckoutMembersOfCard(dm, "80043210", 10); })},
        {"find a member by part of the phone", kInstant,
         Reading([](Tdm& dm) { SearchCheckoutMembers(dm, "598770"); })},
        {"find a member by initials", kInstant, Reading([](Tdm& dm) { SearchMembers(dm, "wfh"); })},
        {"handover sums", kInstant, Reading(Shift::Load)},
        {"the shift's bills", kInstant, Reading([](Tdm& dm) { ListShiftBills(dm); })},
    };
}

}  // namespace mensaro
