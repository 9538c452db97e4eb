/*
 * Tells the kitchen about dishes already ordered: it prints them again through the KitchenQueue,
 * prints urge slips directly, and books, prints and resends return slips. A return has two stages.
 * OweReturnSlip writes one xsc_dy row for each printer concerned, and PrintReturnSlip later claims
 * each row, prints it and deletes it. The row's isprint shows whether a till has claimed it, and
 * once the row is gone nothing is owed.
 */
#include "tableservice/kitchen/kitchen_slips.h"

#include "tableservice/bills/bill_lines.h"
#include "tableservice/kitchen/kitchen_dues.h"

namespace mensaro {
namespace {

// The characters of TuiCaiDaYinLeiXing.
enum ReturnPrinter { kOwnPrinter, kCategoryPrinters, kPassOnPrinter, kWholeOrderPrinter };

// A missing dish or category gives id 0 and empty texts, so callers need no check of their own.
Row CategoryOfDish(Tdm& dm, int dish_id) {
    return dm.db
        .First(
            "select spfl.id, spfl.mingcheng, dyj, dyj2 from sp join spfl on spfl.id = sp.spfl_id "
            "where sp.id = ?",
            {dish_id})
        .value_or(Row{{"id", 0}, {"mingcheng", ""}, {"dyj", ""}, {"dyj2", ""}});
}

using enum KitchenTicketKind;

// OwedSlips selects leixing between these two, so the return kinds must stay one unbroken run from
// ReturnOwn to ReturnWholeOrder.
constexpr int kFirstReturnSlip = int(ReturnOwn);
constexpr int kLastReturnSlip = int(ReturnWholeOrder);

// The printer is looked up at each call and not stored with the owed slip, so a slip sent again
// follows the settings of that moment. `category` matters only for the two kitchen kinds.
QString ReturnSlipPrinter(Tdm& dm, KitchenTicketKind kind, int category) {
    const Txtsz1& settings = dm.Settings1;
    switch (kind) {
        case ReturnOwn:
            return settings.TuiCaiDaYinJi;
        case ReturnKitchen:
            return dm.db.Scalar("select dyj from spfl where id = ?", {category}).Text();
        case ReturnSecondKitchen:
            return dm.db.Scalar("select dyj2 from spfl where id = ?", {category}).Text();
        case ReturnPassOn:
            return settings.ChuanCaiDaYinJi;
        default:
            return settings.QuanBuDaYinJi;
    }
}

// Whether the kitchen has had the line: neither still waits for it nor everything is still owed.
bool HasHad(Tdm& dm, const Row& line, KitchenTicketKind kind, int category) {
    // The two clear states are answered from the line alone. In any other state part of the
    // tickets is owed, so the dues decide whether this very ticket is among them.
    const int state = line.Int("isprint");
    if (state == kitchen_due::kNone) return true;
    if (state == kitchen_due::kEverything) return false;
    return !DuesOf(dm, {line.Id()}).contains(Due{line.Id(), kind, category});
}

// With those that a till has claimed to print: it may have died before they printed.
Rows OwedSlips(Tdm& dm, int line_id) {
    return dm.db.OpenQuery("select * from xsc_dy where xsc_id = ? and leixing between ? and ? order by id",
                           {line_id, kFirstReturnSlip, kLastReturnSlip});
}

// Whether this till now prints the slip: it was still as `owed` shows it.
bool ClaimSlip(Tdm& dm, const Row& owed) {
    // The update matches only while isprint still has the value that was read, so when two tills
    // both read the slip as unclaimed, one changes the row and the other gets a count of 0. The
    // commit comes before the printing, so that other tills see the claim while the slip prints.
    Transaction transaction(dm.db);
    const int claimed =
        dm.db.ExecSql("update xsc_dy set isprint = ? where id = ? and coalesce(isprint, 0) = ?",
                      {kitchen_due::kPrinting, owed.Id(), owed.Int("isprint")});
    transaction.Commit();
    return claimed > 0;
}

// Line and Category need a real dish to name and refuse a system line. Bill takes any line, since
// it only has to know that the bill is not empty.
QString UrgeMessage(Tdm& dm, const std::optional<Row>& line, LineScope scope) {
    const bool dish = line && !IsSystemLine(*line);
    if (scope == LineScope::Line) {
        if (!dish) throw Refusal("请选择正确的菜名进行催菜操作");
        return "菜品 " + line->Text("sp_mingcheng") + " 催菜";
    }
    if (scope == LineScope::Category) {
        if (!dish) throw Refusal("请选择正确的菜类进行催菜操作");
        const Value category =
            dm.db.Scalar("select spfl_mingcheng from sp where id = ?", {line->Int("sp_id")});
        return "菜类 " + category.Text() + " 催菜";
    }
    if (!line) throw Refusal("该台位还没有点菜，不能催菜");
    return "整单 催菜";
}

}  // namespace

void ReprintToKitchen(Tdm& dm, KitchenQueue& queue, const Row& line, LineScope scope) {
    // Queued rows have not gone to the kitchen yet, so a reprint waits until the queue has been
    // flushed.
    if (!queue.IsEmpty()) throw Refusal("正在打印，请稍后在试");
    if (scope == LineScope::Line && IsSystemLine(line)) throw Refusal("不能打印系统商品");
    if (scope == LineScope::Category && IsSystemLine(line)) throw Refusal("不能打印系统类型的商品");
    // The line is fetched again by its id, because `line` may be older than the database. The
    // wider scopes need no such check: KitchenRowsOf leaves returned lines out.
    if (scope == LineScope::Line && IsReturnedLine(GetOpenLine(dm, line.Id()))) {
        throw Refusal(line.Text("sp_mingcheng") + " 已经退菜，厨房不用再做，不能补打");
    }

    const QList<int> line_ids =
        scope == LineScope::Line ? QList<int>{line.Id()} : Ints(LinesOfBill(dm, line.Int("xs_id")), "id");
    KitchenRows rows = KitchenRowsOf(dm, line_ids);
    if (scope == LineScope::Category) {
        const int category = CategoryOfDish(dm, line.Int("sp_id")).Id();
        rows.removeIf([category](const KitchenRow& row) { return row.spfl_id != category; });
    }
    // Such a line reaches the kitchen from the till that has it, or is taken back there.
    const auto in_hand = [](const KitchenRow& row) { return kitchen_due::InHand(row.isprint); };
    // A single line in hand is refused with a reason, while a category or a whole bill goes on
    // without such lines. If none remain, Reprint gets an empty list and prints nothing.
    if (scope == LineScope::Line && std::ranges::any_of(rows, in_hand)) {
        throw Refusal(line.Text("sp_mingcheng") + " 正在点菜或正在打印，还没有送到厨房，不能补打");
    }
    rows.removeIf(in_hand);
    for (KitchenRow& row : rows) row.LeaveOutDetails();
    queue.Reprint(rows);
}

bool CanUrge(const Tdm& dm) {
    return dm.Settings1.DaYinCuiCai && !dm.Settings1.CuiCaiDaYinJi.isEmpty();
}

TCuiCai UrgeInfo(Tdm& dm, const TZYClass& table, const std::optional<Row>& line, LineScope scope) {
    return {table.rs, table.zbianhao, UrgeMessage(dm, line, scope), table.mingcheng};
}

Report UrgeReport(const TCuiCai& urge) {
    return {"催菜打印",
            {{"餐台号", urge.zbianhao},
             {"餐台名称", urge.mingcheng},
             {"人数", urge.rs},
             {"信息", urge.message},
             {"信息2", ""}},
            {}};
}

// Nothing is owed for an urge slip: by the time it could be sent again, the cashier has told the kitchen.
void PrintUrgeSlip(Tdm& dm, const TCuiCai& urge) {
    if (!dm.Settings1.DaYinCuiCai) return;
    const QString printer = dm.Settings1.CuiCaiDaYinJi;
    const QString where = "台位 " + urge.zbianhao + "，" + (printer.isEmpty() ? "默认打印机" : printer);
    // PrintJobUnanswered has to be caught ahead of Error, its base. A slip that may have come out
    // calls for asking the kitchen, one that surely did not for telling it directly.
    try {
        dm.Print(UrgeReport(urge), printer);
    } catch (const PrintJobUnanswered&) {
        throw Error("催菜单打印失败\n" + where + " 可能已经收到催菜单：" + urge.message + "，请向厨房确认");
    } catch (const Error& error) {
        throw Error("催菜单打印失败\n" + where + "没有收到催菜单：" + urge.message + "（" + error.Text() +
                    "）\n请直接通知厨房。");
    }
}

Report ReturnReport(const ReturnSlip& slip) {
    const Row dish = {{"spid", slip.spid},
                      {"spmingcheng", slip.spmingcheng},
                      {"shuliang", slip.shuliang},
                      {"spdanwei", slip.spdanwei}};
    return {"退菜打印",
            {{"餐台号", slip.table_code},
             {"别名", slip.table_name},
             {"操作员", slip.waiter},
             {"原因", slip.reason}},
            {{"frxdbdtsttc", {dish}}}};
}

// Two lines are involved: `line` shows what the kitchen has had, while the slips are booked on
// returned_line_id, where PrintReturnSlip looks for them.
void OweReturnSlip(Tdm& dm, const Row& line, int returned_line_id, double quantity, const QString& reason) {
    const Txtsz1& settings = dm.Settings1;
    const auto chosen = [&](ReturnPrinter printer) {
        // Past the end of the setting mid gives an empty string, so a short text leaves the later
        // printers unselected: "101" selects the own printer and the pass-on printer, and not the
        // whole-order one.
        return settings.TuiCaiDaYinLeiXing.mid(printer, 1) == "1";
    };
    const Row category = CategoryOfDish(dm, line.Int("sp_id"));
    const int category_id = category.Id();
    QList<std::pair<KitchenTicketKind, int>> slips;
    // `slip` names the return slip and its printer, `ticket` the kitchen ticket that must have
    // gone there before. `of_category` has to match how that ticket is owed: the dish's category
    // for the two kitchens, 0 for the pass-on and whole-order tickets.
    const auto add = [&](KitchenTicketKind slip, KitchenTicketKind ticket, int of_category) {
        if (!ReturnSlipPrinter(dm, slip, category_id).isEmpty() && HasHad(dm, line, ticket, of_category))
            slips << std::pair{slip, of_category};
    };
    // No kitchen ticket corresponds to this printer, so it is not asked whether it has had the
    // dish.
    if (chosen(kOwnPrinter) && !settings.TuiCaiDaYinJi.isEmpty()) slips << std::pair{ReturnOwn, 0};
    if (chosen(kCategoryPrinters)) {
        add(ReturnKitchen, Kitchen, category_id);
        add(ReturnSecondKitchen, SecondKitchen, category_id);
    }
    if (chosen(kPassOnPrinter)) add(ReturnPassOn, PassOn, 0);
    if (chosen(kWholeOrderPrinter) &&
        !IsCategoryIgnored(dm, "TuiCaiHuLueFenLei", category.Text("mingcheng"))) {
        add(ReturnWholeOrder, WholeOrder, 0);
    }
    // The dish's category is stored for every kind, because PrintReturnSlip finds a kitchen's
    // printer by it. isprint is not set here, and ClaimSlip reads a null as 0.
    for (const auto& [slip, of_category] : slips) {
        dm.db.Insert("xsc_dy", {{"xsc_id", returned_line_id},
                                {"leixing", int(slip)},
                                {"spfl_id", category_id},
                                {"shuliang", quantity},
                                {"bz", reason}});
    }
}

ReturnSlip ReturnSlipOf(Tdm& dm, int returned_line_id) {
    const Row line = dm.db.Get("xsc", returned_line_id);
    const std::optional<TZYClass> table = FindTableOfBill(dm, line.Int("xs_id"));
    // The reason can stay empty: PrintReturnSlip takes it, like the quantity, from each owed row.
    // `resend` lets it pick up claimed slips too.
    return {.line_id = returned_line_id,
            .spid = line.Int("sp_id"),
            .spmingcheng = line.Text("sp_mingcheng"),
            .shuliang = line.Number("shuliang"),
            .spdanwei = line.Text("sp_danwei"),
            .table_code = table ? table->zbianhao : line.Text("zy_mingcheng"),
            .table_name = table ? table->mingcheng : QString(),
            .waiter = WaiterOfLine(dm, returned_line_id),
            .reason = {},
            .resend = true};
}

bool OwesReturnSlip(Tdm& dm, int returned_line_id) {
    return !OwedSlips(dm, returned_line_id).isEmpty();
}

void PrintReturnSlip(Tdm& dm, const ReturnSlip& slip) {
    QStringList failures;
    QStringList unrecorded;
    for (const Row& owed : OwedSlips(dm, slip.line_id)) {
        // Claimed first, and taken off only once it has printed: another till that prints it meanwhile
        // finds nothing to print, and a till that dies before it has printed leaves it to be sent again.
        if (owed.Int("isprint") == kitchen_due::kPrinting && !slip.resend) continue;
        // Another till has claimed or removed the slip since it was read, which is no failure.
        if (!ClaimSlip(dm, owed)) continue;
        const auto kind = static_cast<KitchenTicketKind>(owed.Int("leixing"));
        const QString printer = ReturnSlipPrinter(dm, kind, owed.Int("spfl_id"));
        ReturnSlip copy = slip;
        // What was booked with the return counts here, not what the caller put into `slip`.
        copy.shuliang = owed.Number("shuliang");
        copy.reason = owed.Text("bz");
        const QString dish = slip.spmingcheng + " " + FormatNumber(copy.shuliang) + slip.spdanwei;
        try {
            dm.Print(ReturnReport(copy), printer);
        } catch (const Error& error) {
            // After an unanswered job the slip is released to be sent again like any other
            // failure, but the text has the cashier ask the kitchen first.
            const bool may_have_printed = dynamic_cast<const PrintJobUnanswered*>(&error) != nullptr;
            failures << (may_have_printed ? printer + " 可能已经收到：" + dish + "，请向厨房确认后再补打"
                                          : printer + "没有收到：" + dish + "（" + error.Text() + "）");
            // Should this fail too, the slip stays claimed, and is sent again all the same.
            dm.db.ExecSql("update xsc_dy set isprint = ? where id = ?", {kitchen_due::kNone, owed.Id()});
            // Passes over the delete below, which would take off a slip that the kitchen may not
            // have.
            continue;
        }
        // Kept apart from the printing, since a failure here means that the slip is out. The row
        // stays claimed, so a call without `resend` passes it over, and only one with `resend`
        // prints it again.
        try {
            dm.db.ExecSql("delete from xsc_dy where id = ?", {owed.Id()});
        } catch (const Error& error) {
            unrecorded << printer + "已经打印了退菜单 " + dish + "，但没能记下（" + error.Text() + "）";
        }
    }
    if (failures.isEmpty() && unrecorded.isEmpty()) return;
    // One slip that failed to print decides the heading, even if others printed and only could not
    // be taken off.
    QStringList said = {failures.isEmpty() ? "已经退菜，退菜单也已经打印，但没能记下"
                                           : "已经退菜，但退菜单打印失败，请通知厨房"};
    said << failures << unrecorded;
    if (!failures.isEmpty()) said << "退菜单已保留，可以用“补打退菜单”再打印。";
    if (!unrecorded.isEmpty()) said << "没能记下的退菜单，“补打退菜单”会再打印一次。";
    throw Error(said.join('\n'));
}

}  // namespace mensaro
