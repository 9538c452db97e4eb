/*
 * Checks how stock lots are consumed, restored and withdrawn, and how day limits move. Lots lie in
 * kc and what was taken from them in kclist, so most tests compare the quantities of both tables
 * after each step. A consumer, made of a kind and an id, ties a take to whoever must later give it
 * back.
 */
#include "stock/goods/stock_lots.h"

#include "stock/menu/day_limits.h"
#include "support/shop.h"

namespace mensaro {
namespace {

constexpr int kBeer = 1;
constexpr int kCola = 2;
constexpr int kBar = 1;
constexpr int kCellar = 2;

class StockLots : public ShopTest {
protected:
    // Every lot belongs to purchase 7, so withdrawing that purchase concerns all lots a test has
    // received.
    void Receive(double quantity, double cost, int item = kBeer, int warehouse = kBar) {
        ReceiveStockLot(dm, {item, warehouse, quantity, cost, now, lot_kind::kPurchase, 7});
    }
    QStringList Quantities(const QString& table) { return Texts(All(table), "shuliang"); }

    const StockConsumer line = StockConsumer::OrderLine(1);
};
ON_BOTH_ENGINES(StockLots);

TEST_P(StockLots, AreTakenOldestFirstAndComeBackExactlyAsTheyWere) {
    Receive(9, 1, kBeer, kCellar);
    Receive(5, 2);
    Receive(3, 4);
    const Rows before = All("kc");
    // Has the same id as line but another kind. Restoring one must not give back what the other
    // took.
    const StockConsumer same_id{consumer_kind::kPurchaseReturn, 1};

    EXPECT_EQ(ConsumeStockLots(dm, kBeer, kBar, -1, line), 0);
    // Takes 5 at 2 and 1 at 4, which makes 14. The older cellar lot is passed over because it lies
    // in another warehouse.
    EXPECT_EQ(ConsumeStockLots(dm, kBeer, kBar, 6, line), 14);
    EXPECT_EQ(Quantities("kclist"), QStringList({"5", "1"}));
    ConsumeStockLots(dm, kBeer, kBar, 0.7, same_id);
    EXPECT_EQ(StockOnHand(dm, kBeer, kBar), 1.3);
    EXPECT_REFUSED(WithdrawStockLots(dm, lot_kind::kPurchase, 7), "商品已经根据先进先出销售出去");

    RestoreStockLots(dm, line);
    EXPECT_EQ(Quantities("kc"), QStringList({"9", "5", "2.3"}));
    RestoreStockLots(dm, same_id);
    EXPECT_EQ(All("kc"), before);
    EXPECT_EQ(Count("kclist"), 0);
    WithdrawStockLots(dm, lot_kind::kPurchase, 7);
    EXPECT_EQ(Count("kc"), 0);
}

TEST_P(StockLots, AreTakenOldestFirstWhateverOrderTheServerKeepsThemIn) {
    Receive(5, 2);
    Receive(3, 4);
    // PostgreSQL moves an updated row: now the newer lot comes first when nothing orders them.
    for (const int lot : {2, 1}) db.ExecSql("update kc set shuliang = shuliang where id = ?", {lot});
    // Taking the newer lot first would give 3 × 4 + 3 × 2 = 18 instead of 14.
    EXPECT_EQ(ConsumeStockLots(dm, kBeer, kBar, 6, line), 5 * 2 + 1 * 4);
    EXPECT_EQ(Quantities("kc"), QStringList({"0", "2"}));
}

TEST_P(StockLots, RunShortOnlyWhenReallyEmpty) {
    Receive(0.3, 2);
    // In binary floating point, 0.3 less three times 0.1 ends slightly below zero. The last take
    // must still succeed and leave exactly 0.
    for (int i = 0; i < 3; ++i) ConsumeStockLots(dm, kBeer, kBar, 0.1, line);
    EXPECT_EQ(Last("kc").Number("shuliang"), 0);
    EXPECT_REFUSED(ConsumeStockLots(dm, kBeer, kBar, 0.1, line), "库存中没有那么多商品");
}

TEST_P(StockLots, APartComesBackToTheNewestTakeAndOnlyOnce) {
    Receive(5, 2);
    Receive(3, 4);
    Receive(4, 1, kCola);
    ConsumeStockLots(dm, kBeer, kBar, 6, line);
    ConsumeStockLots(dm, kCola, kBar, 2, line);

    // The newest take gives back its 1 and disappears; the other 1.5 returns to the older lot,
    // whose take shrinks from 5 to 3.5.
    RestoreStockQuantity(dm, line, kBeer, 2.5);
    EXPECT_EQ(Quantities("kc"), QStringList({"1.5", "3", "2"}));
    EXPECT_EQ(Quantities("kclist"), QStringList({"3.5", "2"}));
    // Asking for more than was taken returns just the 2 that were.
    RestoreStockQuantity(dm, line, kCola, 99);
    RestoreStockLots(dm, line);
    EXPECT_EQ(Quantities("kc"), QStringList({"5", "3", "4"}));
}

TEST_P(StockLots, APriceGroupGoesByTwoDecimalsAndMakesUpItsNegativeLots) {
    Receive(9, 2.51);
    Receive(-1, 2.5);
    Receive(2, 2.499);
    Receive(5, 2.5);
    // 2.499 rounds to 2.50 and belongs to the group, 2.51 does not. The lot of −1 is cleared
    // first, which raises the need from 3 to 4, met by 2 and 2.
    ConsumeStockLots(dm, kBeer, kBar, 3, {consumer_kind::kLoss, 1}, LotChoice::PriceGroup(2.5));
    EXPECT_EQ(Quantities("kc"), QStringList({"9", "0", "0", "3"}));
    EXPECT_EQ(Quantities("kclist"), QStringList({"-1", "2", "2"}));
}

TEST_P(StockLots, NegativeStockComesFromTheFullestLotOrANewEmptyOne) {
    db.Insert("sp", {{"avgprice", 3}});
    Receive(1, 9);
    Receive(2, 2);
    // The lot of 2 is the fullest and carries all 5, ending at −3 for a cost of 5 × 2. The cellar
    // has no lot, so an empty one is made at the dish's avgprice: 4 × 3 = 12.
    EXPECT_EQ(ConsumeStockLots(dm, kBeer, kBar, 5, line, LotChoice::NegativeStock()), 10);
    EXPECT_EQ(ConsumeStockLots(dm, kBeer, kCellar, 4, line, LotChoice::NegativeStock()), 12);
    EXPECT_EQ(Quantities("kc"), QStringList({"1", "-3", "-4"}));
    EXPECT_THAT(Last("kc"), HasFields(Row{{"leixing", "库存盘盈"}, {"jhsl", 0}, {"ck_id", kCellar}}));
}

class SoldOutLimits : public ShopTest {};
ON_BOTH_ENGINES(SoldOutLimits);

TEST_P(SoldOutLimits, MoveOnlyWhileSetAndOnlyOnTheirDay) {
    SaveDayLimits(dm, {{1, 5}, {2, 3}, {3, std::nullopt}});
    // Saving touches just the dishes it names: the limit of dish 2 is lifted and that of dish 1
    // stays.
    SaveDayLimits(dm, {{2, std::nullopt}});
    for (const int dish : {1, 2, 3}) LowerDayLimit(dm, dish, 5.5);
    RaiseDayLimit(dm, 1, 0.2);
    // A limit may go below zero: 5 − 5.5 + 0.2 = −0.3. Dishes without one do not gain one by being
    // sold.
    EXPECT_EQ(DayLimits(dm), (QHash<int, double>{{1, -0.3}}));
    EXPECT_EQ(DayLimit(dm, 2), std::nullopt);

    SetNow("2026-03-19 00:00:00");
    EXPECT_EQ(DayLimit(dm, 1), std::nullopt);
    SaveDayLimits(dm, {{1, 0}});
    EXPECT_EQ(DayLimit(dm, 1), 0);
    // The row of the earlier day stays in the table beside the new one but no longer counts.
    EXPECT_EQ(Count("sp_gq"), 2);
}

}  // namespace
}  // namespace mensaro
