/*
 * Describes the stock documents as constant data and hands out their numbers. Each trade pairs a
 * document with its return. The code that saves, deletes and lists documents takes table and
 * column names, direction and lot kind from these entries and joins the names into SQL text, so
 * they must match the database exactly. A number is proposed for the window first and claimed when
 * the document is saved.
 */
#include "stock/documents/document_kinds.h"

#include "core/numbering.h"
#include "stock/goods/stock_lots.h"

namespace mensaro {
namespace {

// Positional, in the order of WareColumns: in_lots, items, item_id, header_id, total, due,
// paid_id. Swapped strings would still compile and fail only in the SQL. Purchase, sale and return
// lines all point to their header by xs_id.
WareColumns Goods() {
    return {true, "sp", "sp_id", "xs_id", "zjine", "yfjine", "jh_id"};
}

// ycljh_id serves twice: lines and payment shares both name their document by it, for purchases
// and returns alike. TakeMaterialsBack spells the name out itself, so a change here must be made
// there too.
WareColumns Materials() {
    return {false, "ycl", "ycl_id", "ycljh_id", "jine", "ysjine", "ycljh_id"};
}

}  // namespace

const Trade& GoodsPurchases() {
    // Both halves must agree in partner and ware, because the list queries read these from `forth`
    // and apply them to the returns as well. The labels must differ, as KindOf tells the halves
    // apart by them, and must hold no single quote, as WithReturns puts them into the SQL as
    // literals.
    static const Trade trade{{.label = "进货",
                              .table = "jh",
                              .lines = "jhc",
                              .prefix = "JH",
                              .report = "进货单",
                              .partner = PartnerKind::Supplier,
                              .ware = Goods(),
                              .inbound = true,
                              .stock_kind = lot_kind::kPurchase,
                              .payments = {"jhhkz", "jhhk", "SPHK", "商品进货还款"}},
                             {.label = "退货",
                              .table = "jhth",
                              .lines = "jhthc",
                              .prefix = "GSTH",
                              .report = "进货退货单",
                              .partner = PartnerKind::Supplier,
                              .ware = Goods(),
                              .inbound = false,
                              .stock_kind = consumer_kind::kPurchaseReturn,
                              .payments = {"thhkz", "thhk", "SPSK", "商品退货收款"}}};
    return trade;
}

const Trade& CustomerSales() {
    // A customer's return is inbound, so what it leaves open is owed by the shop. Neither half
    // names payment tables, so `payments` stays empty.
    static const Trade trade{{.label = "销售",
                              .table = "khxs",
                              .lines = "khxsc",
                              .prefix = "XS",
                              .report = "销售单",
                              .partner = PartnerKind::Customer,
                              .ware = Goods(),
                              .inbound = false,
                              .stock_kind = consumer_kind::kCustomerSale},
                             {.label = "退货",
                              .table = "khth",
                              .lines = "khthc",
                              .prefix = "KHTH",
                              .report = "客户退货单",
                              .partner = PartnerKind::Customer,
                              .ware = Goods(),
                              .inbound = true,
                              .stock_kind = lot_kind::kCustomerReturn}};
    return trade;
}

const Trade& MaterialPurchases() {
    // stock_kind is left empty: BookLine and DeleteStockDocument read it only for wares that lie
    // in lots.
    static const Trade trade{{.label = "原材料进货",
                              .table = "ycljh",
                              .lines = "ycljhc",
                              .prefix = "YCLJH",
                              .report = "原材料进货单",
                              .partner = PartnerKind::Supplier,
                              .ware = Materials(),
                              .inbound = true,
                              .payments = {"ycljhhkz", "ycljhhk", "YCLHK", "原材料进货还款"}},
                             {.label = "原材料退货",
                              .table = "yclth",
                              .lines = "yclthc",
                              .prefix = "YCLTH",
                              .report = "原材料退货单",
                              .partner = PartnerKind::Supplier,
                              .ware = Materials(),
                              .inbound = false,
                              .payments = {"yclthhkz", "yclthhk", "YCLSK", "原材料退货收款"}}};
    return trade;
}

DocumentNumber DocumentNumber::Propose(Tdm& dm, const QString& table, const QString& prefix) {
    // The flag marks the text as the program's own choice, which lets Claim replace it. Edited
    // drops the flag once the user types something else.
    return {NextDocumentNo(dm, "zbianhao", table, prefix), true};
}

QString DocumentNumber::Claim(Tdm& dm, const QString& table, const QString& prefix) const {
    // A typed number skips the lookup and is returned as it stands. If two tills show the same
    // proposal, the second to save finds it taken and gets a new one, so the caller must store the
    // returned text and not the one shown.
    const bool taken = proposed && dm.db.Exists("select 1 from " + table + " where zbianhao = ?", {text});
    return taken ? Propose(dm, table, prefix).text : text;
}

}  // namespace mensaro
