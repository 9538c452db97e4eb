/*
 * Corrects stock by count and moves it between warehouses, working on lots in kc. A gain is simply
 * a new lot, while a loss or transfer goes through Issue, which writes a record and consumes lots
 * of one price under that record's id. A transfer then receives a new lot in the target warehouse.
 * Each change runs in a transaction that is committed as its last step, so its parts take effect
 * together. The list functions turn a CorrectionFilter into conditions and add the names for
 * display.
 */
#include "stock/goods/corrections.h"

#include "stock/goods/stock_levels.h"
#include "stock/goods/stock_lots.h"
#include "stock/goods/warehouses.h"

namespace mensaro {
namespace {

constexpr char kWrongQuantity[] = "请填写当前正确的库存数量";

// Records the issue in `table`, and takes it from the lots of the place's price.
void Issue(Tdm& dm, const QString& table, const Row& warehouses, const QString& kind, const StockPlace& place,
           double quantity) {
    const Row item = dm.db.Get("sp", place.sp_id);
    // The record comes first because its id, paired with `kind`, is what the lots are consumed
    // under.
    const int id = dm.db.Insert(table, warehouses.With({{"sp_id", place.sp_id},
                                                        {"sp_mc", item["mingcheng"]},
                                                        {"sp_dw", item["danwei"]},
                                                        {"shuliang", quantity},
                                                        {"danjia", RoundTo(place.jinjia)},
                                                        {"rq", dm.Now()}}));
    ConsumeStockLots(dm, place.sp_id, place.ck_id, quantity, {kind, id}, LotChoice::PriceGroup(place.jinjia));
}

double Available(Tdm& dm, const StockPlace& place) {
    for (const StockPriceGroup& group : StockPriceGroups(dm, place.sp_id, place.ck_id)) {
        // Both prices come out of the same rounding, so comparing the doubles for equality works.
        if (group.jinjia == RoundTo(place.jinjia)) return group.shuliang;
    }
    return 0;
}

// Days and warehouse narrow the result only when set; the caller names the columns, as they differ
// by table.
Where Selecting(const CorrectionFilter& filter, const QString& time, const QString& warehouse,
                const QStringList& texts) {
    Where where;
    if (filter.days) where.During(time, *filter.days);
    if (filter.ck_id != 0) where.Add(warehouse + " = ?", {filter.ck_id});
    return where.Contains(texts, filter.search);
}

Where SelectingCounts(const CorrectionFilter& filter, const QString& time) {
    return Selecting(filter, time, "ck_id", {"sp.zbianhao", "sp.mingcheng", "sp.pinyin", "sp.danwei"});
}

Rows ListCounts(Tdm& dm, const QString& table, const Where& where) {
    // Left joins keep a record in the list even when its item or warehouse no longer exists.
    return dm.db.OpenQuery(
        "select t.*, sp.mingcheng as spmingcheng, sp.danwei, ck.mingcheng as ckmingcheng from " + table +
            " t left join sp on sp.id = t.sp_id left join ck on ck.id = t.ck_id" + where.Sql() +
            " order by t.id",
        where.Parameters());
}

}  // namespace

void RecordStockGain(Tdm& dm, const StockPlace& place, const StockCount& count) {
    if (count.counted <= 0) throw Refusal(kWrongQuantity);
    // The gain is rounded first: a book quantity of 10 and a count of 10.004 give 0 and are
    // refused.
    if (count.Gain() <= 0) throw Refusal("填写的库存数量应大于实际的库存数量");
    Transaction transaction(dm.db);
    dm.db.Get("sp", place.sp_id);
    CheckWarehouseInUse(dm, place.ck_id);
    // Only the difference is received: 10 on the books and 12.5 counted make a lot of 2.5. This
    // lot is the sole record of the gain, so its id is what DeleteStockGain takes.
    ReceiveStockLot(dm, {place.sp_id, place.ck_id, count.Gain(), place.jinjia, dm.Now(), lot_kind::kGain});
    transaction.Commit();
}

void RecordStockLoss(Tdm& dm, const StockPlace& place, const StockCount& count) {
    // Unlike for a gain, a count of zero is allowed, meaning that nothing is left.
    if (count.counted < 0) throw Refusal(kWrongQuantity);
    if (count.Loss() < 0) throw Refusal("填写的库存数量应小于实际的库存数量");
    Transaction transaction(dm.db);
    Issue(dm, "kcpd_ps", {{"ck_id", place.ck_id}}, consumer_kind::kLoss, place, count.Loss());
    transaction.Commit();
}

void CheckTransferRoute(int from_ck_id, int to_ck_id) {
    // Tested first, so two missing warehouses, both 0, are reported as being the same.
    if (from_ck_id == to_ck_id) throw Refusal("请选择不同的仓库");
    if (from_ck_id == 0) throw Refusal("请选择调出仓库");
    if (to_ck_id == 0) throw Refusal("请选择调入仓库");
}

void TransferStock(Tdm& dm, const StockPlace& from, int to_ck_id, double quantity) {
    CheckTransferRoute(from.ck_id, to_ck_id);
    // Rounding precedes the check, so 0.004 becomes 0 and is refused.
    quantity = RoundTo(quantity);
    if (quantity <= 0) throw Refusal(kWrongQuantity);
    Transaction transaction(dm.db);
    CheckWarehouseInUse(dm, to_ck_id);
    // Only lots of the given price count: with 5 at 10.00 and 3 at 12.00, moving 4 of those at
    // 12.00 is refused.
    if (Available(dm, from) < quantity) throw Refusal("调拨数量不能大于当前库存数量");
    Issue(dm, "diaoboc", {{"ck_id1", from.ck_id}, {"ck_id2", to_ck_id}}, consumer_kind::kTransferOut, from,
          quantity);
    // The new lot keeps the rounded price it was issued at, so the goods arrive at the same cost.
    ReceiveStockLot(dm,
                    {from.sp_id, to_ck_id, quantity, RoundTo(from.jinjia), dm.Now(), lot_kind::kTransferIn});
    transaction.Commit();
}

void DeleteStockGain(Tdm& dm, int lot_id) {
    Transaction transaction(dm.db);
    const std::optional<Row> lot = dm.db.Find("kc", lot_id);
    if (!lot) return;
    // A lot that has already been drawn on can't vanish, as what was taken from it would lose its
    // source.
    if (!IsLotUntouched(*lot)) throw Refusal("该盘盈的商品已经有卖出去，不能进行删除");
    dm.db.Delete("kc", lot_id);
    transaction.Commit();
}

void DeleteStockLoss(Tdm& dm, int id) {
    Transaction transaction(dm.db);
    // The pair matches the one Issue consumed under, which is how the quantities find their way
    // back to their lots.
    RestoreStockLots(dm, {consumer_kind::kLoss, id});
    dm.db.Delete("kcpd_ps", id);
    transaction.Commit();
}

// A lot that received nothing is no gain: it only carries negative stock.
Rows ListStockGains(Tdm& dm, const CorrectionFilter& filter) {
    return ListCounts(
        dm, "kc",
        SelectingCounts(filter, "jhrq").Add("jh_id = 0 and jhsl <> 0 and leixing = ?", {lot_kind::kGain}));
}

Rows ListStockLosses(Tdm& dm, const CorrectionFilter& filter) {
    return ListCounts(dm, "kcpd_ps", SelectingCounts(filter, "rq"));
}

Rows ListStockTransfers(Tdm& dm, const CorrectionFilter& filter) {
    // The record carries its own copy of item name and unit, so the search needs no join with sp.
    Where where = Selecting(filter, "rq", "ck_id1", {"sp_mc", "sp_dw"});
    if (filter.to_ck_id != 0) where.Add("ck_id2 = ?", {filter.to_ck_id});
    return dm.db.OpenQuery(
        "select t.*, ck1.mingcheng as ckmingcheng1, ck2.mingcheng as ckmingcheng2 from diaoboc t "
        "left join ck ck1 on ck1.id = ck_id1 left join ck ck2 on ck2.id = ck_id2" +
            where.Sql() + " order by t.id",
        where.Parameters());
}

}  // namespace mensaro
