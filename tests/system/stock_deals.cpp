/*
 * Prepares random deals on stock: documents of purchase and sale, payments to suppliers,
 * corrections of lots, stocktaking and day limits. DocumentKind carries the tables, prefixes and
 * conditions, so one function serves several kinds, and ForAnyOf draws the kind when a deal is
 * prepared. Rows and quantities are drawn before the booking is made, which then only calls the
 * rule under test.
 */
#include "stock/documents/documents.h"
#include "stock/documents/payments.h"
#include "stock/goods/corrections.h"
#include "stock/goods/stock_lots.h"
#include "stock/materials/stocktaking.h"
#include "stock/menu/day_limits.h"
#include "system/trader.h"

namespace mensaro {
namespace {

// Goods kept in lots are drawn with this condition; LimitDish draws from the others.
constexpr char kCounted[] = "sfjkc = 1";

DealBooking SaveDocument(Trader& t, const DocumentKind& kind) {
    StockDocument document{.number = DocumentNumber::Propose(t.dm, kind.table, kind.prefix),
                           .partner_id = t.Any(PartnerTable(kind.partner)).Id(),
                           .yg_id = 1,
                           .riqi = t.dm.Now()};
    for (const Row& item :
         t.Several(t.Between(1, 2), kind.ware.items, kind.ware.in_lots ? kCounted : "1 = 1"))
        document.lines << DocumentLine{item.Id(), t.OneIn(5) ? 2 : 1, t.Money(9),
                                       t.Money(kind.inbound ? 40 : 6)};
    // The sum due drops the fraction, so 80.60 becomes 80. Paying 0 to 5 quarters of it gives 0,
    // 20, 40, 60, 80 or 100: unpaid, in part, in full or too much.
    document.due = FloorTo(document.Total(), 0);
    document.paid = document.due * t.Between(0, 5) / 4;
    return Calling(SaveStockDocument, t.dm, kind, document);
}

DealBooking DeleteDocument(Trader& t, const DocumentKind& kind) {
    // Suppliers' documents are drawn only while isUpload is 0; for other kinds any row will do.
    return Calling(DeleteStockDocument, t.dm, kind,
                   t.Any(kind.table, kind.IsSuppliers() ? "isUpload = 0" : "1 = 1").Id());
}

DealBooking PaySupplier(Trader& t, const DocumentKind& kind) {
    const Row document = t.Any(kind.table, "curqkjine > 0");
    const double open = document.Number("curqkjine");
    // Pays either half of the debt or settles it whole, with the fraction as a separate sum: 37.60
    // becomes 37 and 0.60. The subtraction leaves a binary remainder, which RoundTo removes.
    const PaymentShare share =
        t.OneIn(2) ? PaymentShare{document.Id(), RoundTo(open / 2)}
                   : PaymentShare{document.Id(), std::floor(open), RoundTo(open - std::floor(open))};
    return Calling(SaveSupplierPayment, t.dm, kind,
                   SupplierPayment{DocumentNumber::Propose(t.dm, kind.payments.table, kind.payments.prefix),
                                   document.Int("gsh_id"),
                                   1,
                                   "",
                                   {share}});
}

DealBooking DeletePayment(Trader& t, const DocumentKind& kind) {
    return Calling(DeleteSupplierPayment, t.dm, kind, t.Any(kind.payments.table, "isUpload = 0").Id());
}

// The deal, for any kind of document of these trades.
auto ForAnyOf(const QList<Trade>& trades, DealBooking (*prepare)(Trader&, const DocumentKind&)) {
    // The list is copied into the deal because the lists in StockDeals are gone once that function
    // returns.
    return [=](Trader& t) {
        // Both bounds can be drawn, hence the size less one; an empty list is not allowed.
        const Trade& trade = trades[t.Between(0, trades.size() - 1)];
        return prepare(t, t.OneIn(2) ? trade.forth : trade.back);
    };
}

// A place is an item, a warehouse and a cost price, taken from a lot that still has stock.
StockPlace AnyPlace(Trader& t) {
    const Row lot = t.Any("kc", "shuliang > 0");
    return {lot.Int("sp_id"), lot.Int("ck_id"), lot.Number("jinjia")};
}

DealBooking Gain(Trader& t) {
    const StockPlace place = AnyPlace(t);
    // A count of 0 against a drawn quantity makes a gain; Lose passes the pair the other way
    // round.
    return Calling(RecordStockGain, t.dm, place, StockCount{0, t.Money(5)});
}

DealBooking Lose(Trader& t) {
    const StockPlace place = AnyPlace(t);
    // The quantity is drawn without regard to the lot, so a loss may be larger than the stock
    // there.
    return Calling(RecordStockLoss, t.dm, place, StockCount{t.Money(5), 0});
}

DealBooking Transfer(Trader& t) {
    const StockPlace place = AnyPlace(t);
    // The target differs from the source: warehouse 1 sends to 2, any other to 1.
    return Calling(TransferStock, t.dm, place, place.ck_id == 1 ? 2 : 1, t.Money(8));
}

DealBooking DeleteGain(Trader& t) {
    return Calling(DeleteStockGain, t.dm,
                   t.Any("kc", QString("jhsl <> 0 and leixing = '%1'").arg(lot_kind::kGain)).Id());
}

DealBooking LimitDish(Trader& t) {
    // A null sfjkc counts as 0 here. The map holds a single dish with a limit from 5 to 60.
    return Calling(
        SaveDayLimits, t.dm,
        QMap<int, std::optional<double>>{{t.Any("sp", "coalesce(sfjkc, 0) = 0").Id(), t.Between(5, 60)}});
}

}  // namespace

QList<DealKind> StockDeals() {
    const QList<Trade> purchases = {GoodsPurchases(), MaterialPurchases()};
    // Customer sales join in for documents only; paying and deleting payments stay with the
    // purchases, whose partners are suppliers.
    const QList<Trade> all = purchases + QList{CustomerSales()};
    return {
        {"buy goods", 3, [](Trader& t) { return SaveDocument(t, GoodsPurchases().forth); }},
        {"save a document", 9, ForAnyOf(all, SaveDocument)},
        {"delete a document", 5, ForAnyOf(all, DeleteDocument)},
        {"pay a supplier", 6, ForAnyOf(purchases, PaySupplier)},
        {"delete a supplier's payment", 5, ForAnyOf(purchases, DeletePayment)},
        {"gain", 2, Gain},
        {"lose", 2, Lose},
        {"transfer stock", 2, Transfer},
        {"delete a gain", 2, DeleteGain},
        {"delete a loss", 2, [](Trader& t) { return Calling(DeleteStockLoss, t.dm, t.Any("kcpd_ps").Id()); }},
        {"limit a dish", 1, LimitDish},
        {"take stock", 1,
         [](Trader& t) { return Calling(SaveStocktaking, t.dm, PrepareStocktaking(t.dm), ""); }}};
}

}  // namespace mensaro
