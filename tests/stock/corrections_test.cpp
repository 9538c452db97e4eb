/*
 * Corrects beer stock by transfer, counted gain and counted loss, first through the rule functions
 * and then through the windows. The corrections end up in the lots of kc, so the tests compare
 * those rows or totals drawn from them. The figures rest on the opening stock at the bar, 3
 * bottles at 2 and then 5 at 2.5, so a changed seed shifts most quantities expected here.
 */
#include "stock/goods/corrections.h"

#include "stock/goods/stock_levels.h"
#include "stock/goods/ui/correction_lists.h"
#include "stock/goods/ui/stock_list.h"
#include "stock/goods/warehouses.h"
#include "stock/menu/ui/dish_list.h"
#include "storeroom.h"

namespace mensaro::storeroom {
namespace {

class StockCorrections : public Rules {};
ON_BOTH_ENGINES(StockCorrections);

TEST_P(StockCorrections, ATransferMovesOneRoundedQuantityOfOnePriceGroup) {
    // The price 2.499 counts as 2.50, so this lot joins the 5 bottles at 2.5 and their group holds
    // 6.
    ReceiveStockLot(dm, {kBeer, kBar, 1, 2.499, now, lot_kind::kTransferIn});
    EXPECT_EQ(StockPriceGroups(dm, kBeer, kBar).last().shuliang, 6);
    const StockPlace dear{kBeer, kBar, 2.5};
    EXPECT_REFUSED(TransferStock(dm, dear, kBar, 1), "请选择不同的仓库");
    // 0.004 is nothing once rounded to two decimals, so it is refused like a missing quantity.
    EXPECT_REFUSED(TransferStock(dm, dear, kCellar, 0.004), "请填写当前正确的库存数量");
    // The limit is the 6 of this price group, although the bar holds 9 bottles in all.
    EXPECT_REFUSED(TransferStock(dm, dear, kCellar, 7), "调拨数量不能大于当前库存数量");

    TransferStock(dm, dear, kCellar, 1.234);
    // 1.234 becomes 1.23 and comes out of the group's older lot, 5 - 1.23 = 3.77. The newer lot
    // keeps its 1, and the cellar gets a lot of its own.
    EXPECT_EQ(Texts(All("kc"), "shuliang"), QStringList({"3", "3.77", "1", "1.23"}));
    EXPECT_THAT(ListStockTransfers(dm, {DayRange::Day(dm.Today()), kBar, kCellar, "啤"}),
                testing::ElementsAre(HasFields(Row{{"shuliang", 1.23}, {"ckmingcheng2", "酒窖"}})));
    EXPECT_EQ(Texts(ListGoodsStock(dm, kCellar, "QD"), "kcjine"), QStringList{"3.075"});
    EXPECT_EQ(Texts(ListCountedGoods(dm, kBar, {{1}}, "瓶"), "zsl"), QStringList({"7.77", ""}));
}

TEST_P(StockCorrections, GainsAndLossesAreTakenBackUnlessTheGainWasSold) {
    const Rows before = All("kc");
    // The pair is the quantity on hand and the quantity counted; an equal count is no gain.
    EXPECT_REFUSED(RecordStockGain(dm, {kBeer, kBar, 9}, {8, 8}), "填写的库存数量应大于实际的库存数量");
    EXPECT_REFUSED(RecordStockLoss(dm, {kBeer, kBar, 2}, {3, 4}), "填写的库存数量应小于实际的库存数量");
    RecordStockGain(dm, {kBeer, kBar, 9}, {8, 10.5});
    RecordStockLoss(dm, {kBeer, kBar, 9}, {2.5, 1});
    const int gain = ListStockGains(dm, {.ck_id = kBar, .search = "啤"}).first().Id();
    // The gain made a lot of 10.5 - 8 = 2.5 at the new price 9, and the loss took it down to 1. A
    // lot that is no longer whole blocks the deletion of its gain.
    EXPECT_THAT(Last("kc"), HasFields(Row{{"jhsl", 2.5}, {"shuliang", 1}}));
    EXPECT_REFUSED(DeleteStockGain(dm, gain), "该盘盈的商品已经有卖出去");

    // The loss has to go first: it gives the lot its 1.5 back, and only then can the gain be
    // removed.
    DeleteStockLoss(dm, ListStockLosses(dm, {DayRange::Day(dm.Today())}).first().Id());
    DeleteStockGain(dm, gain);
    EXPECT_EQ(All("kc"), before);
    // Cola consumed as negative stock must not turn up in the list of gains.
    ConsumeStockLots(dm, kCola, kBar, 1, StockConsumer::OrderLine(1), LotChoice::NegativeStock());
    EXPECT_TRUE(ListStockGains(dm, {}).isEmpty());
}

TEST_P(StockCorrections, NothingGoesIntoAWarehouseThatWasDeletedMeanwhile) {
    // Another till deletes the bar, so this till learns of it only when it tries to book.
    DeleteWarehouse(AddTill().dm, kBar);
    const Rows before = All("kc");
    EXPECT_REFUSED(Book(dm, GoodsPurchases().forth), "吧台已被删除");
    EXPECT_REFUSED(RecordStockGain(dm, {kBeer, kBar, 2}, {8, 9}), "吧台已被删除");
    EXPECT_REFUSED(TransferStock(dm, {kBeer, kCellar, 2}, kBar, 1), "吧台已被删除");
    EXPECT_EQ(All("kc"), before);
}

class StockWindows : public Windows {};

TEST_F(StockWindows, TheStockListCorrectsTransfersAndPrints) {
    Open<Tkcfrm_frm>(dm);
    RunFromPopup("grid", "库存盘损");
    Choose("ck_id", "酒窖");
    Choose("ck_id", "吧台");
    // The price is picked after switching to the cellar and back, so 2.50 must be on offer again
    // for the bar.
    Choose("jinjia", "2.50");
    Type("shuliang", "4.5");
    Screenshot();
    Click("确定");
    RunFromPopup("grid", "库存调拨");
    Type("shuliang", "1");
    Refused("确定", "请选择调入仓库");
    Choose("to_ck_id", "酒窖");
    Screenshot();
    Click("确定");
    Choose("ck_id", "吧台");
    Screenshot();
    Click("打印");
    // The loss leaves 4.5 at 2.5 and the transfer 2 at 2, which makes 6.5 bottles worth 11.25 + 4
    // = 15.25.
    EXPECT_THAT(PrintPreview(printers), testing::AllOf(Has("仓库：吧台"), Has("青岛啤酒 瓶 6.5 15.25")));

    Type("search", "茅台");
    Click("查找");
    RunFromPopup("grid", "库存盘盈");
    Refused("确定", "请按照商品盘点规则进行盘点");
    till.Deny({Right::StockLoss});
    RunFromPopup("grid", "库存盘损");
    ExpectMessage("您没有操作该功能的权限");
    Press(Qt::Key_Escape);

    Open<Tkc_diaobock_frm>(dm);
    Screenshot();
    EXPECT_EQ(Cells("danjia"), QStringList{"2.00"});
    Press(Qt::Key_Escape);
    Open<Tkcpd_psck_frm>(dm);
    Screenshot();
    RunFromPopup("grid", "删除");
    // Deleting the loss returns its 0.5 to the bar's 6.5; the transferred bottle stays in the
    // cellar.
    EXPECT_EQ(StockOnHand(dm, kBeer, kBar), 7);
}

TEST_F(StockWindows, OpeningStockIsAGainEnteredFromTheDishList) {
    db.Update("sp", kBeer, {{"sfjkc", 0}});
    Open<Tsp_frm>(dm);
    RunFromMenu("更多", "盘点期初库存");
    ExpectMessage("请选择商品为计库存的商品");
    ClickItem("grid", "可乐");
    RunFromMenu("更多", "盘点期初库存");
    Type("shuliang", "24");
    Screenshot();
    Click("确定");
    Press(Qt::Key_Escape);

    Open<Tkcpd_pyck_frm>(dm);
    Screenshot();
    EXPECT_THAT(*Grid().Current(), HasFields(Row{{"jhsl", 24}, {"jinjia", 2}, {"ckmingcheng", "吧台"}}));
    // An end given as a bare date cuts off before the gain booked during that day, so the list
    // empties until all are shown.
    SetTime("to", "2026-03-18");
    Click("查找");
    EXPECT_TRUE(Grid().IsEmpty());
    Click("全部");
    RunFromPopup("grid", "删除");
    EXPECT_EQ(StockOnHand(dm, kCola, kBar), 0);
}

}  // namespace
}  // namespace mensaro::storeroom
