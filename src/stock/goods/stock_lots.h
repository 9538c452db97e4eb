// Stock lots: the only code that receives them, takes from them and gives back to them.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// kc.leixing
namespace lot_kind {
inline constexpr char kPurchase[] = "公司进货";
inline constexpr char kCustomerReturn[] = "客户退货";
inline constexpr char kTransferIn[] = "库存调入";
inline constexpr char kGain[] = "库存盘盈";
}  // namespace lot_kind

// kclist.leixing
namespace consumer_kind {
inline constexpr char kOrderLine[] = "销售菜品";
inline constexpr char kCustomerSale[] = "客户销售";
inline constexpr char kPurchaseReturn[] = "公司退货";
inline constexpr char kLoss[] = "库存盘损";
inline constexpr char kTransferOut[] = "库存调出";
}  // namespace consumer_kind

// Ids of different tables overlap, so only kind and id together tell who took something.
struct StockConsumer {
    static StockConsumer OrderLine(int xsc_id) { return {consumer_kind::kOrderLine, xsc_id}; }

    QString kind;
    int id = 0;
};

struct LotChoice {
    enum class Rule { OldestFirst, NegativeStock, PriceGroup };

    static LotChoice OldestFirst() { return {}; }
    // Never short: everything comes from the fullest lot, even where that drives it below zero.
    static LotChoice NegativeStock() { return {Rule::NegativeStock}; }
    // Oldest first among the lots whose cost is `price`, to two decimals.
    static LotChoice PriceGroup(double price) { return {Rule::PriceGroup, price}; }

    Rule rule = Rule::OldestFirst;
    double price = 0;
};

struct StockLot {
    int sp_id = 0;
    int ck_id = 0;
    double jhsl = 0;
    double jinjia = 0;
    QDateTime jhrq;
    QString leixing;
    int jh_id = 0;
};

// The sum over the item's lots in that warehouse.
double StockOnHand(Tdm& dm, int sp_id, int ck_id);

// Everything below belongs inside the caller's transaction.

// Returns the cost of what was taken; a quantity of 0 or below takes nothing. Refuses when the lots hold too
// little.
double ConsumeStockLots(Tdm& dm, int sp_id, int ck_id, double quantity, const StockConsumer& consumer,
                        LotChoice choice = LotChoice::OldestFirst());
// Gives every take of the consumer back to its lot.
void RestoreStockLots(Tdm& dm, const StockConsumer& consumer);
// Gives back `quantity` of one item, newest take first and never more than was taken. The takes keep the
// rest.
void RestoreStockQuantity(Tdm& dm, const StockConsumer& consumer, int sp_id, double quantity);

// Returns the new lot's id.
int ReceiveStockLot(Tdm& dm, const StockLot& lot);
// Deletes the lots that a document received. Refuses when any of them has been drawn on.
void WithdrawStockLots(Tdm& dm, const QString& kind, int document_id);
// Whether a row of kc still holds all that it received.
bool IsLotUntouched(const Row& lot);

}  // namespace mensaro
