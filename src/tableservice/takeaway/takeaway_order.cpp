/*
 * Holds a counter order as rows in memory, turns it into a settled bill in one transaction, and
 * prints the kitchen tickets that paid bills owe. Each new dish or quantity passes through Hold,
 * which tests the stock before the order changes. Pay marks the lines as owing a ticket, and
 * printing happens later and apart from it, so a printer's failure cannot undo a sale. What is
 * still owed is read back from the database, so it outlives the order object.
 */
#include "tableservice/takeaway/takeaway_order.h"

#include "core/numbering.h"
#include "tableservice/bills/bill_lines.h"
#include "tableservice/kitchen/kitchen_dues.h"
#include "tableservice/ordering/order_line.h"

namespace mensaro {
namespace {

// The bill id 0 matches no bill, which gives the designer its report without data.
QMap<QString, Rows> DatasetsOf(Tdm& dm, int bill_id) {
    return {{kMainDataset, LinesOfBill(dm, bill_id)},
            {"frxDBDatasetz", dm.db.OpenQuery("select * from xs where id = ?", {bill_id})}};
}

}  // namespace

void TakeawayOrder::Add(int dish_id, double quantity, double price, int warehouse_id) {
    if (warehouse_id == 0) throw Refusal("请先添加仓库信息");
    if (Ints(lines_, "sp_id").contains(dish_id)) {
        throw Refusal("该商品已经添加过了，不能重复添加，可以回到上层界面“修改菜品”来增加数量。");
    }
    const Row dish = dm_.db.Get("sp", dish_id);
    // An index one past the end makes Hold append the line.
    Hold(lines_.size(),
         {{"sp_id", dish_id},
          {"sp_mingcheng", dish["mingcheng"]},
          {"sp_danwei", dish["danwei"]},
          {"bz", ""},
          {"ck_id", warehouse_id},
          {"xfriqi", dm_.Now()}},
         quantity, price);
}

void TakeawayOrder::Change(int index, double quantity, double price) {
    Hold(index, lines_[index], quantity, price);
}

// Works on a copy of the order and takes it over at the very end, so a refusal leaves the order as
// it was. `line` supplies the dish and the warehouse; quantity, price and amount are set here.
void TakeawayOrder::Hold(qsizetype index, Row line, double quantity, double price) {
    Rows lines = lines_;
    // Grows the list for a new line only. With three lines, Add passes index 3 and the size
    // becomes 4; Change with index 1 keeps it at 3.
    lines.resize(std::max(lines.size(), index + 1));
    lines[index] = line.With({{"shuliang", quantity}, {"danjia", price}, {"jine", quantity * price}});

    const int warehouse_id = line.Int("ck_id");
    const LineParts own = PartsOfDish(dm_, line.Int("sp_id"));
    LineParts needed;
    // Collects what the whole order needs of the parts that this dish uses. If dishes A and B
    // share one part, changing A counts all of A's parts at the new quantity and B's share of the
    // common part, but none of B's others. Parts with sfjkc set count only from lines of the same
    // warehouse, the rest from any line.
    for (const Row& held : lines) {
        for (const LinePart& part : Portions(PartsOfDish(dm_, held.Int("sp_id")), held.Number("shuliang"))) {
            const bool shared = std::ranges::find(own, part.sp_id, &LinePart::sp_id) != own.end();
            if (shared && (!part.sfjkc || held.Int("ck_id") == warehouse_id)) needed << part;
        }
    }
    // A shortage refuses only a quantity above 0.
    if (const auto shortage = FindShortage(dm_, needed, warehouse_id); shortage && quantity > 0)
        throw Refusal(shortage->Text());
    lines_ = lines;
}

int TakeawayOrder::Pay(double paid, const QString& remark, bool kitchen_ticket) {
    if (lines_.isEmpty()) throw Refusal("请添加相应的商品");
    // The difference is rounded before the comparison, so that a tiny floating-point remainder
    // does not refuse an exact payment.
    if (RoundTo(paid - Total()) < 0) throw Refusal("支付金额不足，请填写正确的支付金额");
    try {
        // Bill, payment, lines and ticket marks share this transaction: either all of them are
        // stored or none.
        Transaction transaction(dm_.db);
        const int bill_id = WriteBill(RoundTo(paid), remark);
        for (const Row& line : lines_) {
            const int id = WriteOrderLine(dm_, {.xs_id = bill_id,
                                                .sp_id = line.Int("sp_id"),
                                                .shuliang = line.Number("shuliang"),
                                                .danjia = line.Number("danjia"),
                                                .ck_id = line.Int("ck_id"),
                                                .bz = line.Text("bz"),
                                                .kind = LineKind::Takeaway});
            // Stores the time at which the dish was added to the order, not the time of payment.
            dm_.db.Update("xsc", id, line.Only({"xfriqi"}));
            if (!kitchen_ticket) continue;
            // This row and the kListed state below are what OwedLines looks for. Without either of
            // them the line would not be found as owing a ticket.
            dm_.db.Insert("xsc_dy",
                          {{"xsc_id", id}, {"leixing", int(KitchenTicketKind::Takeaway)}, {"spfl_id", 0}});
            dm_.db.Update("xsc", id, {{"isprint", kitchen_due::kListed}});
        }
        transaction.Commit();
        // Cleared only after the commit, so a failed payment leaves the order in place for another
        // try.
        lines_.clear();
        return bill_id;
    } catch (const Error& error) {
        throw Error("结账失败\n" + error.Text());
    }
}

int TakeawayOrder::WriteBill(double paid, const QString& remark) {
    // Read once, so that the bill's start, end and period and the time of payment agree.
    const QDateTime now = dm_.Now();
    const double total = Total();
    // With a total of 36.5 and 50 paid, the bill and the payment both record 13.5 as change.
    const double change = RoundTo(paid - total);

    Row payment = {{"xianjin", paid},
                   {"zljine", change},
                   {"yh_lastzje", total},
                   {"jzriqi", now},
                   {"kahao", ""},
                   {"hy_cardno", ""},
                   {"portName", dm_.Settings1.portName},
                   {"portName_bh", kTakeaway}};
    for (const char* unused : {"daijinquan", "daijinquanmz", "yinhangka", "chuzhika", "hy_id", "fanquan",
                               "fapiao", "yh_fs", "yh_jine", "yh_zzyh"}) {
        payment.Set(unused, 0);
    }
    // The payment row is inserted while this row is being built, because the bill has to carry its
    // id in gscc_id.
    Row bill = {{"kssj", now},
                {"jssj", now},
                {"canduan", dm_.TimeBetween.PeriodName(now.time().hour())},
                {"djzt", BillState::Settled},
                {"zy_mingcheng", kTakeaway},
                {"bz", remark},
                {"xfjine", total},
                {"ssjine", total},
                {"ysjine", total},
                {"zfjine", paid},
                {"zljine", change},
                {"hy_mingcheng", ""},
                {"gscc_id", dm_.db.Insert("gscc", payment)},
                {"kdren", dm_.LoginUser.name},
                {"zbianhao", NextBillNo(dm_)}};
    for (const char* unused : {"rs", "yg_id", "zy_id", "yhjine", "yufjine", "hy_id", "ismiandan"})
        bill.Set(unused, 0);
    return dm_.db.Insert("xs", bill);
}

Report TakeawayOrder::Preview() const {
    return {"外卖预览打印", {{"单位名称", dm_.LoginUser.companyName}}, {{kMainDataset, lines_}}};
}

Report TakeawayReceipt(Tdm& dm, int bill_id) {
    const Tlog& shop = dm.LoginUser;
    return {"外卖结账打印",
            {{"单位名称", shop.companyName},
             {"联系电话", shop.tel},
             {"单位地址", shop.addr},
             {"介绍", shop.cont}},
            DatasetsOf(dm, bill_id)};
}

Report TakeawayKitchenTicket(Tdm& dm, int bill_id, int ticket_no) {
    return {"外卖后厨打印", {{"顺序号", ticket_no}}, DatasetsOf(dm, bill_id)};
}

namespace {

// A ticket that a till claimed and never finished is owed too: the cashier asks for it.
Rows OwedLines(Tdm& dm, const Where& where) {
    const Where owed = Where(where)
                           .Add("xsc_dy.leixing = ? and xsc.zy_id = 0", {int(KitchenTicketKind::Takeaway)})
                           .Add("xsc.isprint in (?, ?)", {kitchen_due::kListed, kitchen_due::kPrinting});
    // Sorting by bill keeps a bill's lines together, and FindOwedTakeawayTickets relies on that
    // for its grouping.
    return dm.db.OpenQuery(
        "select xsc.id, xsc.xs_id, xsc.isprint, xsc.sp_mingcheng, xs.zbianhao, xs.jssj from xsc "
        "join xsc_dy on xsc_dy.xsc_id = xsc.id join xs on xs.id = xsc.xs_id" +
            owed.Sql() + " order by xsc.xs_id, xsc.id",
        owed.Parameters());
}

}  // namespace

OwedTakeawayTickets FindOwedTakeawayTickets(Tdm& dm) {
    OwedTakeawayTickets owed;
    // The day as the daily bill and ticket numbers count it, from midnight.
    const QDateTime today = DayRange::Day(dm.Today()).Begin();
    for (const Row& line : OwedLines(dm, {})) {
        // A bill paid at exactly midnight belongs to today, because the comparison is strict.
        QList<OwedTakeawayTicket>& day = line.Time("jssj") < today ? owed.earlier : owed.today;
        // A change of bill starts a new ticket: lines of the bills 5, 5 and 6 give two tickets,
        // the first with two dishes.
        if (day.isEmpty() || day.last().xs_id != line.Int("xs_id"))
            day << OwedTakeawayTicket{line.Int("xs_id"), line.Text("zbianhao"), line.Time("jssj"), {}};
        day.last().dishes << line.Text("sp_mingcheng");
    }
    return owed;
}

// Reads the owed lines, then claims, prints and records them bill by bill. A print that fails is
// noted and the next bill still gets its turn; the notes are thrown together at the end. Bills
// that owe nothing are passed over silently, even when no printer is set.
void PrintTakeawayKitchenTickets(Tdm& dm, const QList<int>& bill_ids) {
    if (bill_ids.isEmpty()) return;
    const QString printer = dm.Settings1.QuanBuDaYinJi;
    const Rows owed = OwedLines(dm, Where().In("xsc.xs_id", bill_ids));
    if (owed.isEmpty()) return;
    const auto dishes_of = [&](int bill) {
        QStringList names;
        for (const Row& line : owed) {
            if (line.Int("xs_id") == bill) names << line.Text("sp_mingcheng");
        }
        return names.join("、");
    };
    if (printer.isEmpty()) {
        QStringList dishes;
        for (const Row& line : owed) dishes << line.Text("sp_mingcheng");
        throw Error("没有设置总单打印机（全部打印的打印机名称），后厨单没有打印：" + dishes.join("、") +
                    "\n设置打印机之后，请用“补打后厨单”打印。");
    }
    QList<int> bills;
    for (const Row& line : owed) {
        if (!bills.contains(line.Int("xs_id"))) bills << line.Int("xs_id");
    }
    QStringList failures;
    QStringList unrecorded;
    for (const int bill : bills) {
        // Each line goes with the isprint value read above, so the claim rests on the state this
        // call saw.
        QList<std::pair<int, int>> seen;
        for (const Row& line : owed) {
            if (line.Int("xs_id") == bill) seen << std::pair{line.Id(), line.Int("isprint")};
        }
        const Claim claim = ClaimLines(dm, seen);
        if (claim.lines.isEmpty()) continue;  // another till prints it
        try {
            // The ticket number is fetched inside the try as well, so a failure there also
            // releases the lines and is reported with the dishes.
            dm.Print(TakeawayKitchenTicket(dm, bill, NextDailyPrintNo(dm)), printer);
        } catch (const PrintJobUnanswered&) {
            // The job was sent but not confirmed, so the ticket may be lying in the kitchen. The
            // message therefore asks the cashier to check first, unlike the one for a plain
            // failure.
            failures << printer + " 可能已经收到：" + dishes_of(bill) + "，请向厨房确认后再补打";
            AddDues(dm, claim.dues, claim.dues);
            ReleaseLines(dm, claim.lines, true);
            continue;
        } catch (const Error& error) {
            failures << printer + "没有收到：" + dishes_of(bill) + "（" + error.Text() + "）";
            ReleaseLines(dm, claim.lines, true);
            continue;
        }
        // A try of its own, because the paper is already out. An error here must not be reported
        // as a failed print, or the kitchen might cook the dishes twice.
        try {
            ClearDues(dm, claim.dues);
            ReleaseLines(dm, claim.lines, true);
        } catch (const Error& error) {
            // It stays claimed, and the cashier knows that it printed.
            unrecorded << printer + "已经打印了 " + dishes_of(bill) + "，但没能记下（" + error.Text() + "）";
        }
    }
    if (failures.isEmpty() && unrecorded.isEmpty()) return;
    // A single failed ticket is enough for the heading to speak of failure. If one bill fails and
    // another prints unrecorded, both notes and both hints follow.
    QStringList said = {failures.isEmpty() ? "后厨单已经打印，但没能记下" : "后厨单打印失败"};
    said << failures << unrecorded;
    if (!failures.isEmpty()) said << "后厨单已保留，请用“补打后厨单”再打印。";
    if (!unrecorded.isEmpty()) said << "没能记下的后厨单，“补打后厨单”会再打印一次，请告诉厨房不要重做。";
    throw Error(said.join('\n'));
}

}  // namespace mensaro
