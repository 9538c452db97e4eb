/*
 * Opens a bill for a table and puts the first lines on it. OpenBill writes the bill, the table's
 * state, the table fee and the opening items in one transaction, so a table that turns out to be
 * taken leaves no bill behind. Fee and opening items start from the same HouseLine, to which the
 * callers add the sp_ fields of their own. AddFreeGoods is a separate step that needs a stored
 * bill, and its failure is returned as text instead of thrown.
 */
#include "tableservice/bills/open_bill.h"

#include "tableservice/ordering/order_line.h"

namespace mensaro {
namespace {

constexpr int kRoomDiscountOnFee = 1;  // of FangJianZheKouLeiXing

// A line that the kitchen never sees and that earns nobody a commission.
Row HouseLine(Tdm& dm, int bill_id, const TZYClass& table, double price, double discount) {
    // danjia keeps the full price and only jine is reduced: a price of 30 at discount 0.8 gives a
    // jine of 24. There is no sp_id yet, so the row can't be stored as it is.
    return {{"xs_id", bill_id},
            {"zy_id", table.id},
            {"zy_mingcheng", table.zbianhao},
            {"sp_dbsp", 0},
            {"danjia", price},
            {"shuliang", 1},
            {"zhekou", discount},
            {"spzhekou", discount},
            {"hyzhekou", 1},
            {"jine", discount * price},
            {"sp_jzticheng", 0},
            {"sp_tcfs", 0},
            {"yg_id", 0},
            {"ticheng", 0},
            {"zt", ""},
            {"bz", ""},
            {"xfriqi", dm.Now()}};
}

// For 4 guests this gives 4 when set per guest and 1 when set per table. Any other setting gives
// 0, which AddOpeningItems takes as nothing to add.
int OpeningItemCount(const Txtsz1& settings, int guests) {
    if (settings.KaiDanShangPinLeiXing == kPerGuest) return guests;
    return settings.KaiDanShangPinLeiXing == kPerTable ? 1 : 0;
}

KitchenRows WriteFreeGoods(Tdm& dm, int bill_id, int warehouse_id) {
    if (warehouse_id == 0) throw Refusal("添加赠送商品失败，请先添加仓库信息");
    Transaction transaction(dm.db);
    // Takes the number of guests from the stored bill, so the bill must have been written before.
    const int guests = dm.db.Get("xs", bill_id).Int("rs");
    QList<int> line_ids;
    // The join drops gifts whose dish is no longer in sp.
    for (const Row& gift :
         dm.db.OpenQuery("select mfzs.* from mfzs join sp on sp.id = mfzs.sp_id order by mfzs.id")) {
        // A gift of 0.5 per guest comes to 1.5 for 3 guests; any other leixing is given once.
        const int times = gift.Text("leixing") == kPerGuest ? guests : 1;
        line_ids << WriteOrderLine(dm, {.xs_id = bill_id,
                                        .sp_id = gift.Int("sp_id"),
                                        .shuliang = RoundTo(gift.Number("shuliang") * times),
                                        .ck_id = warehouse_id,
                                        .kind = LineKind::FreeGoods});
    }
    // Written in the same transaction as the lines, so that neither is stored without the other.
    OweTickets(dm, line_ids, kitchen_due::kOnItsWay, KitchenPrinters::MainOnly);
    KitchenRows rows = KitchenRowsOf(dm, line_ids);
    for (KitchenRow& row : rows) row.LeaveOutDetails();
    transaction.Commit();
    return rows;
}

}  // namespace

int OpenBill(Tdm& dm, const NewBill& bill, const QStringList& states) {
    Transaction transaction(dm.db);
    // Read inside the transaction, so the state checked is the stored one and not what a window
    // last showed.
    const TZYClass table = GetTable(dm, bill.zy_id);
    if (!states.contains(table.zhuangtai)) throw TableTaken();

    const QDateTime now = dm.Now();
    // The bill comes first because the table's zdh needs its id.
    const int id = dm.db.Insert("xs", {{"rs", bill.rs},
                                       {"yg_id", bill.yg_id},
                                       {"jsr_id", bill.jsr_id},
                                       {"kssj", now},
                                       {"canduan", dm.TimeBetween.PeriodName(now.time().hour())},
                                       {"djzt", BillState::Open},
                                       {"zy_id", table.id},
                                       {"zy_mingcheng", table.zbianhao},
                                       {"bz", bill.bz},
                                       {"union_id", bill.union_id},
                                       {"hy_mingcheng", bill.hy_mingcheng},
                                       {"yufjine", bill.yufjine},
                                       {"yufjine_counted", bill.deposit_counted ? bill.yufjine : 0}});
    // The handheld units' server does not take the writers' lock, hence the guard in the statement.
    const int opened = dm.db.ExecSql(
        "update zy set zhuangtai = ?, zdh = ?, hbzdh = ?, tsdc = ?, rs = ?, kssj = ? "
        "where id = ? and coalesce(zhuangtai, '') <> ?",
        {table_state::kOpen, id, bill.union_id, bill.tsdc, bill.rs, now, table.id, table_state::kOpen});
    // No row changed means that the table was opened after the check above. Throwing here drops
    // the bill just inserted, as nothing is committed yet.
    if (opened == 0) throw TableTaken();

    // Under any other setting the fee is charged in full, whatever the table's zhekou.
    AddTableFee(dm, id, table, dm.Settings1.FangJianZheKouLeiXing == kRoomDiscountOnFee ? table.zhekou : 1);
    AddOpeningItems(dm, id, table, OpeningItemCount(dm.Settings1, bill.rs));
    transaction.Commit();
    return id;
}

void AddTableFee(Tdm& dm, int bill_id, const TZYClass& table, double discount) {
    // A table without a fee gets no line at all, instead of one with the amount 0.
    if (table.danjia <= 0) return;
    const Row fee = {
        {"sp_id", kTableFeeLine}, {"sp_sfzdxf", 1}, {"sp_mingcheng", "台位费"}, {"sp_danwei", ""}};
    dm.db.Insert("xsc", HouseLine(dm, bill_id, table, table.danjia, discount).With(fee));
}

void AddOpeningItems(Tdm& dm, int bill_id, const TZYClass& table, int count) {
    // toInt gives 0 for text that is not a number. An id without a dish is no error: the bill just
    // gets no opening item.
    const std::optional<Row> dish = dm.db.Find("sp", dm.Settings1.KaiDanShangPinBianHao.toInt());
    if (!dish || count <= 0) return;
    const Row line = HouseLine(dm, bill_id, table, dish->Number("danjia"), 1)
                         .With({{"sp_id", dish->Id()},
                                {"sp_sfzdxf", dish->Int("sfzdxf")},
                                {"sp_mingcheng", dish->Text("mingcheng")},
                                {"sp_danwei", dish->Text("danwei")},
                                {"sp_jzticheng", dish->Number("jzticheng")},
                                {"sp_sfjkc", 0},
                                {"sp_sfdz", dish->Int("sfdz")},
                                {"chengben", dish->Number("avgprice")}});
    // Writes separate lines with a shuliang of 1 each: 4 guests get four lines, not one line of 4.
    dm.db.InsertAll("xsc", Rows(count, line));
}

FreeGoodsOutcome AddFreeGoods(Tdm& dm, int bill_id, int warehouse_id) {
    if (!dm.Settings1.ZengJiaMianFeiShangPin) return {};
    // The exception ends here, so guests stay seated when the gifts fail. WriteFreeGoods has by
    // then left its own transaction without a commit, and `rows` is empty.
    try {
        return {WriteFreeGoods(dm, bill_id, warehouse_id), {}};
    } catch (const Error& error) {
        return {{}, "添加免费赠送商品失败\n" + error.Text()};
    }
}

}  // namespace mensaro
