#include "tableservice/kitchen/kitchen_queue.h"

#include <QScopedValueRollback>

#include "core/numbering.h"
#include "tableservice/kitchen/kitchen_tickets.h"

namespace mensaro {
namespace {

QString DishesOf(const KitchenRows& rows) {
    QStringList names;
    for (const KitchenRow& row : rows) names << row.sp_mingcheng;
    names.removeDuplicates();
    return names.join("、");
}

template <class T>
QList<T> Without(QList<T> items, const QList<T>& taken) {
    items.removeIf([&](const T& item) { return taken.contains(item); });
    return items;
}

}  // namespace

KitchenRow* KitchenQueue::Find(int line_id) {
    const auto row = std::ranges::find(rows_, line_id, &KitchenRow::xsc_id);
    return row == rows_.end() ? nullptr : &*row;
}

void KitchenQueue::Remove(int line_id) {
    rows_.removeIf([line_id](const KitchenRow& row) { return row.xsc_id == line_id; });
}

void KitchenQueue::RequireIdle() const {
    if (kitchen_printing_) throw Refusal("正在进行后厨打印，请稍后");
}

void KitchenQueue::Flush() {
    if (rows_.isEmpty() || kitchen_printing_) return;
    const QScopedValueRollback printing(kitchen_printing_, true);
    const KitchenRows queued = std::exchange(rows_, {});

    QList<std::pair<int, int>> seen;
    for (const KitchenRow& row : queued) seen << std::pair{row.xsc_id, row.isprint};
    Claim claim;
    try {
        claim = ClaimLines(dm_, seen);
    } catch (const Error& error) {
        // They are still this till's lines in hand.
        throw Error("后厨打印失败：" + error.Text() + "\n没有送到厨房的菜品：" + DishesOf(queued) +
                    "\n它们在“打印未打印菜品”的暂不打印列表中，请把它们移到打印列表再打印。");
    }

    KitchenRows rows = KitchenRowsOf(dm_, claim.lines);
    for (KitchenRow& row : rows) {
        const auto was = std::ranges::find(queued, row.xsc_id, &KitchenRow::xsc_id);
        if (was != queued.end() && was->bare) row.LeaveOutDetails();
    }
    Outcome outcome;
    PrintAll(rows, claim.dues, outcome);
    try {
        // A line whose printing could not be written down stays claimed, in the hold list.
        ReleaseLines(dm_, Without(claim.lines, outcome.unrecorded_lines), true);
    } catch (const Error& error) {
        outcome.unprinted << "没能记下打印的结果：" + error.Text();
    }
    outcome.Report("后厨打印失败", "后厨单已经打印，但没能全部记下");
}

void KitchenQueue::Reprint(const KitchenRows& rows) {
    RequireIdle();
    if (rows.isEmpty()) return;
    const QScopedValueRollback printing(kitchen_printing_, true);
    QList<int> lines;
    for (const KitchenRow& row : rows) lines << row.xsc_id;
    ListDues(dm_, lines);
    Outcome outcome;
    PrintAll(rows, TicketsOf(dm_, lines, KitchenPrinters::MainOnly), outcome);
    try {
        ReleaseLines(dm_, Without(lines, outcome.unrecorded_lines), false);
        HoldLines(dm_, outcome.unrecorded_lines);
    } catch (const Error& error) {
        outcome.unprinted << "没能记下补打的结果：" + error.Text();
    }
    outcome.Report("补打失败", "补打的后厨单已经打印，但没能全部记下");
}

void KitchenQueue::Outcome::Report(const QString& failed, const QString& only_unrecorded) const {
    if (unprinted.isEmpty() && unrecorded.isEmpty()) return;
    QStringList lines = {unprinted.isEmpty() ? only_unrecorded : failed};
    lines << unprinted << unrecorded;
    if (!unprinted.isEmpty()) lines << kPrintPendingLater;
    if (!unrecorded.isEmpty()) lines << kPrintedHeld;
    throw Error(lines.join('\n'));
}

void KitchenQueue::PrintAll(KitchenRows rows, const Dues& owed, Outcome& outcome) {
    if (rows.isEmpty() || owed.isEmpty()) return;
    int ticket_no = 0;
    try {
        ticket_no = NextDailyPrintNo(dm_);
    } catch (const Error& error) {
        outcome.unprinted << error.Text() + "，没有送到厨房的菜品：" + DishesOf(rows);
        return;
    }
    std::ranges::stable_sort(rows, {}, &KitchenRow::spfl_id);
    while (!rows.isEmpty()) {
        const auto at_table = [code = rows.first().zy_zbianhao](const KitchenRow& row) {
            return row.zy_zbianhao == code;
        };
        KitchenRows table;
        std::ranges::copy_if(rows, std::back_inserter(table), at_table);
        PrintTable(table, ticket_no, owed, outcome);
        rows.removeIf(at_table);
    }
}

void KitchenQueue::PrintTable(const KitchenRows& rows, int ticket_no, const Dues& owed, Outcome& outcome) {
    const QString table = "台位 " + rows.first().zy_zbianhao + "，";
    Dues failed;
    QList<KitchenTicket> tickets;
    try {
        tickets = ComposeKitchenTickets(dm_, rows, ticket_no, owed);
    } catch (const Error& error) {
        outcome.unprinted << table + error.Text() + "，没有送到厨房的菜品：" + DishesOf(rows);
        return;
    }
    for (const KitchenTicket& ticket : tickets) {
        const QString where = table + (ticket.printer.isEmpty() ? "默认打印机" : ticket.printer);
        try {
            dm_.Print(ticket.report, ticket.printer, ticket.copies);
        } catch (const Error& error) {
            outcome.unprinted << where + "没有收到：" + ticket.dishes.join("、") + "（" + error.Text() + "）";
            failed << ticket.dues;
            continue;
        }
        try {
            ClearDues(dm_, Without(ticket.dues, failed));
        } catch (const Error& error) {
            outcome.unrecorded << where + "已经打印了 " + ticket.dishes.join("、") + "，但没能记下（" +
                                      error.Text() + "），不要再打印到这台打印机";
            outcome.unrecorded_lines << LineIds(ticket.dues);
        }
    }
    try {
        AddDues(dm_, failed);
    } catch (const Error& error) {
        outcome.unprinted << table + "没能记下未打印的菜品：" + error.Text();
    }
}

}  // namespace mensaro
