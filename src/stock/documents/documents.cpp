/*
 * Saves and deletes stock documents, keeping header, lines, stock and the partner's balance in
 * step. Saving checks the document, inserts the header to get its id, books the open amount and
 * then moves stock line by line; deleting reverses these effects from what was stored. Each runs
 * in one transaction that is committed last, so a Refusal halfway never reaches the commit.
 * Movements of goods are tagged with stock_kind and the header's id, and deleting finds them again
 * by that pair.
 */
#include "stock/documents/documents.h"

#include "stock/goods/stock_lots.h"
#include "stock/goods/warehouses.h"
#include "stock/materials/materials.h"
#include "stock/quantities.h"

namespace mensaro {
namespace {

void Check(Tdm& dm, const DocumentKind& kind, const StockDocument& document) {
    if (!dm.db.Find(PartnerTable(kind.partner), document.partner_id)) {
        throw Refusal(kind.IsSuppliers() ? "请填写供货商信息" : "请填写客户信息");
    }
    // A customer's document may go without an employee.
    if (kind.IsSuppliers() && document.yg_id == 0) throw Refusal("请填写员工信息");
    if (document.lines.isEmpty()) throw Refusal("请添加商品信息");
    for (const DocumentLine& line : document.lines) {
        line.Check(kind.ware);
        dm.db.Get(kind.ware.items, line.item_id);
        // Made for goods coming in only; for goods going out, this function does not check the
        // warehouse.
        if (kind.ware.in_lots && kind.inbound) CheckWarehouseInUse(dm, line.ck_id);
    }
    // Each figure fits, yet their product or sum may not.
    NumberShape::SignedMoney().Check(document.Total(), "单据金额太大");
}

int InsertHeader(Tdm& dm, const DocumentKind& kind, const StockDocument& document) {
    // If the lines come to 100, 95 is agreed and 60 is paid, yhjine is 5 and qkjine is 35. With
    // 100 paid, qkjine is -5, an overpayment.
    Row header = {{"zbianhao", document.number.Claim(dm, kind.table, kind.prefix)},
                  {"gsh_id", document.partner_id},
                  {"yg_id", document.yg_id},
                  {"riqi", document.riqi},
                  {"zshuliang", document.Quantity()},
                  {kind.ware.total, document.Total()},
                  {kind.ware.due, RoundTo(document.due)},
                  {"yhjine", document.Discount()},
                  {"qkjine", document.Debt()},
                  {"bz", document.bz}};
    if (kind.ware.in_lots) header.Set("sfjine", RoundTo(document.paid));
    // The cur columns start out equal to yhjine and qkjine.
    if (kind.IsSuppliers()) header.Set("curyhjine", document.Discount()).Set("curqkjine", document.Debt());
    return dm.db.Insert(kind.table, header);
}

void BookLine(Tdm& dm, const DocumentKind& kind, int id, const StockDocument& document,
              const DocumentLine& line) {
    // Stock and the stored line both use these rounded figures, so deleting can later move back
    // exactly what was moved here.
    const double quantity = line.Quantity();
    const double price = line.Price();
    Row row = {{kind.ware.header_id, id},       {kind.ware.item_id, line.item_id}, {"danjia", price},
               {"shuliang", quantity},          {"jine", line.Amount()},           {"riqi", document.riqi},
               {"ghs_id", document.partner_id}, {"yg_id", document.yg_id}};
    if (kind.ware.in_lots) row.Set("ck_id", line.ck_id);

    if (!kind.ware.in_lots) {
        AddToMaterialStock(dm, line.item_id, kind.inbound ? quantity : -quantity);
    } else if (kind.inbound) {
        ReceiveStockLot(dm, {line.item_id, line.ck_id, quantity, price, document.riqi, kind.stock_kind, id});
    } else {
        // The cost comes from the lots consumed, so stock has to move before the row is inserted.
        row.Set("chengben",
                RoundTo(ConsumeStockLots(dm, line.item_id, line.ck_id, quantity, {kind.stock_kind, id})));
    }
    dm.db.Insert(kind.lines, row);
}

// `sign` is 1 to book the debt and -1 to take it back.
void BookDebt(Tdm& dm, const DocumentKind& kind, int partner_id, double debt, int sign) {
    // The sign of the debt picks the balance, and the amount itself is booked as positive. For a
    // purchase, 35 adds 35 to Payable and -5 adds 5 to Receivable; with `sign` -1 the same figure
    // comes off the same balance. A debt of 0 changes nothing.
    const PartnerBalance balance = debt > 0 ? kind.DebtBalance() : kind.OverpaymentBalance();
    AddToPartnerBalance(dm, kind.partner, partner_id, balance, sign * std::abs(debt));
}

void TakeMaterialsBack(Tdm& dm, const DocumentKind& kind, int id) {
    // Tested before any stock is moved, as a document with repayments must stay.
    if (dm.db.Exists("select 1 from " + kind.payments.shares + " where ycljh_id = ?", {id})) {
        throw Refusal("该单据有还款记录，不能删除");
    }
    // Works from the stored lines: deleting a purchase of 10 takes 10 off the stock, deleting a
    // return of 3 adds 3.
    for (const Row& line : dm.db.OpenQuery("select * from " + kind.lines + " where ycljh_id = ?", {id})) {
        AddToMaterialStock(dm, line.Int("ycl_id"), (kind.inbound ? -1 : 1) * line.Number("shuliang"));
    }
}

}  // namespace

void DocumentLine::Check(const WareColumns& ware) const {
    QuantityShape().Check(Quantity(), "请填写正确的数量");
    PriceShape().Check(Price());
    NumberShape::SignedMoney().Check(Amount(), "商品金额太大");
    if (ware.in_lots && ck_id == 0) throw Refusal("请选择仓库");
}

double StockDocument::Quantity() const {
    double quantity = 0;
    for (const DocumentLine& line : lines) quantity += line.Quantity();
    // Sums of binary fractions drift, as 0.1 + 0.2 is not exactly 0.3, so the total is rounded
    // again.
    return RoundQuantity(quantity);
}

double StockDocument::Total() const {
    double total = 0;
    // Adds amounts already rounded per line, so the header equals the sum of its stored lines:
    // three lines of 1 at 0.333 count 0.33 each and give 0.99, not 1.00.
    for (const DocumentLine& line : lines) total += line.Amount();
    return RoundTo(total);
}

int SaveStockDocument(Tdm& dm, const DocumentKind& kind, const StockDocument& document) {
    Transaction transaction(dm.db);
    Check(dm, kind, document);
    const int id = InsertHeader(dm, kind, document);
    // Uses the same Debt() that InsertHeader stored as qkjine, the figure that deleting takes
    // back.
    BookDebt(dm, kind, document.partner_id, document.Debt(), 1);
    for (const DocumentLine& line : document.lines) BookLine(dm, kind, id, document, line);
    transaction.Commit();
    return id;
}

void DeleteStockDocument(Tdm& dm, const DocumentKind& kind, int id) {
    Transaction transaction(dm.db);
    const std::optional<Row> header = dm.db.Find(kind.table, id);
    if (!header) return;
    // Read as optional, since the header queries ask only suppliers' documents for isUpload.
    if (header->Optional("isUpload").Int() > 0) throw Refusal("该单据已经交过班，不能进行删除");

    // Mirrors the three cases of BookLine. It must run before the lines are deleted, because
    // TakeMaterialsBack reads them.
    if (!kind.ware.in_lots) {
        TakeMaterialsBack(dm, kind, id);
    } else if (kind.inbound) {
        WithdrawStockLots(dm, kind.stock_kind, id);
    } else {
        RestoreStockLots(dm, {kind.stock_kind, id});
    }
    // The stored qkjine still has its sign, so the balance chosen on saving is chosen again.
    BookDebt(dm, kind, header->Int("gsh_id"), header->Number("qkjine"), -1);
    dm.db.ExecSql("delete from " + kind.lines + " where " + kind.ware.header_id + " = ?", {id});
    dm.db.Delete(kind.table, id);
    transaction.Commit();
}

}  // namespace mensaro
