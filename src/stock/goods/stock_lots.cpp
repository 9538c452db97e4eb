#include "stock/goods/stock_lots.h"

#include "stock/quantities.h"

namespace mensaro {
namespace {

void AddToLot(Tdm& dm, int lot_id, double quantity) {
    dm.db.ExecSql("update kc set " + AddingTo("shuliang") + " where id = ?", {quantity, lot_id});
}

// Returns the cost.
double Take(Tdm& dm, const Row& lot, double quantity, const StockConsumer& consumer) {
    AddToLot(dm, lot.Id(), -quantity);
    dm.db.Insert(
        "kclist",
        {{"kc_id", lot.Id()}, {"shuliang", quantity}, {"xs_id", consumer.id}, {"leixing", consumer.kind}});
    return lot.Number("jinjia") * quantity;
}

// An item that was never received gets an empty lot to carry its shortfall.
Row FullestLot(Tdm& dm, int sp_id, int ck_id) {
    const std::optional<Row> lot = dm.db.First(
        "select id, jinjia from kc where sp_id = ? and ck_id = ? order by shuliang desc, id limit 1",
        {sp_id, ck_id});
    if (lot) return *lot;
    const double cost = dm.db.Scalar("select avgprice from sp where id = ?", {sp_id}).Number();
    return {{"id", ReceiveStockLot(dm, {sp_id, ck_id, 0, cost, dm.Now(), lot_kind::kGain})},
            {"jinjia", cost}};
}

Rows LotsInTakingOrder(Tdm& dm, int sp_id, int ck_id, LotChoice choice) {
    Rows lots = dm.db.OpenQuery(
        "select id, shuliang, jinjia from kc where sp_id = ? and ck_id = ? and shuliang <> 0 order by id",
        {sp_id, ck_id});
    lots.removeIf([&](const Row& lot) {
        return choice.rule == LotChoice::Rule::PriceGroup
                   ? RoundTo(lot.Number("jinjia")) != RoundTo(choice.price)
                   : RoundQuantity(lot.Number("shuliang")) <= 0;
    });
    return lots;
}

void GiveBack(Tdm& dm, const Row& take, double quantity) {
    AddToLot(dm, take.Int("kc_id"), quantity);
    const double rest = RoundQuantity(take.Number("shuliang") - quantity);
    if (rest == 0) {
        dm.db.Delete("kclist", take.Id());
    } else {
        dm.db.Update("kclist", take.Id(), {{"shuliang", rest}});
    }
}

}  // namespace

double StockOnHand(Tdm& dm, int sp_id, int ck_id) {
    return RoundQuantity(
        dm.db.Scalar("select sum(shuliang) from kc where sp_id = ? and ck_id = ?", {sp_id, ck_id}).Number());
}

double ConsumeStockLots(Tdm& dm, int sp_id, int ck_id, double quantity, const StockConsumer& consumer,
                        LotChoice choice) {
    double wanted = RoundQuantity(quantity);
    if (wanted <= 0) return 0;
    if (choice.rule == LotChoice::Rule::NegativeStock)
        return Take(dm, FullestLot(dm, sp_id, ck_id), wanted, consumer);

    double cost = 0;
    for (const Row& lot : LotsInTakingOrder(dm, sp_id, ck_id, choice)) {
        const double taken = std::min(wanted, RoundQuantity(lot.Number("shuliang")));
        cost += Take(dm, lot, taken, consumer);
        wanted = RoundQuantity(wanted - taken);
        if (wanted == 0) return cost;
    }
    throw Refusal("库存中没有那么多商品");
}

void RestoreStockLots(Tdm& dm, const StockConsumer& consumer) {
    const Rows takes =
        dm.db.OpenQuery("select id, kc_id, shuliang from kclist where xs_id = ? and leixing = ?",
                        {consumer.id, consumer.kind});
    for (const Row& take : takes) GiveBack(dm, take, take.Number("shuliang"));
}

void RestoreStockQuantity(Tdm& dm, const StockConsumer& consumer, int sp_id, double quantity) {
    const Rows takes = dm.db.OpenQuery(
        "select kclist.id, kc_id, kclist.shuliang from kclist join kc on kc.id = kc_id "
        "where xs_id = ? and kclist.leixing = ? and sp_id = ? order by kclist.id desc",
        {consumer.id, consumer.kind, sp_id});
    for (const Row& take : takes) {
        const double given = RoundQuantity(std::min(quantity, take.Number("shuliang")));
        if (given <= 0) continue;
        GiveBack(dm, take, given);
        quantity -= given;
    }
}

int ReceiveStockLot(Tdm& dm, const StockLot& lot) {
    const double quantity = RoundQuantity(lot.jhsl);
    return dm.db.Insert("kc", {{"sp_id", lot.sp_id},
                               {"ck_id", lot.ck_id},
                               {"shuliang", quantity},
                               {"jhsl", quantity},
                               {"jinjia", lot.jinjia},
                               {"jhrq", lot.jhrq},
                               {"leixing", lot.leixing},
                               {"jh_id", lot.jh_id}});
}

void WithdrawStockLots(Tdm& dm, const QString& kind, int document_id) {
    const Rows lots =
        dm.db.OpenQuery("select shuliang, jhsl from kc where jh_id = ? and leixing = ?", {document_id, kind});
    if (!std::ranges::all_of(lots, IsLotUntouched)) throw Refusal("商品已经根据先进先出销售出去");
    dm.db.ExecSql("delete from kc where jh_id = ? and leixing = ?", {document_id, kind});
}

bool IsLotUntouched(const Row& lot) {
    return RoundQuantity(lot.Number("shuliang") - lot.Number("jhsl")) == 0;
}

}  // namespace mensaro
