/*
 * Sends the rows a till has queued, or rows chosen for a reprint, to the kitchen printers and
 * settles what their lines still owe. Flush and Reprint both go through PrintAll, which draws one
 * ticket number and passes the rows table by table to PrintTable, where tickets are composed,
 * printed and taken off the dues. Failures on the way collect in an Outcome and reach the cashier
 * as one Error, after the lines have been released. kitchen_printing_ marks a print in progress: a
 * nested Flush then returns at once, and a nested Reprint is refused.
 */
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
    // The pointer leads into rows_ itself, so it holds only until the queue next changes.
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
    // Taking the rows out before anything can throw keeps them from being queued for a second
    // print, and a row appended meanwhile waits for the next Flush.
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
        // `bare` exists only in memory, so rows read afresh from the database have lost it and
        // must get it back from the queued row.
        const auto was = std::ranges::find(queued, row.xsc_id, &KitchenRow::xsc_id);
        if (was != queued.end() && was->bare) row.LeaveOutDetails();
    }
    Outcome outcome;
    PrintAll(rows, claim.dues, outcome);
    try {
        // A line whose printing could not be written down stays claimed, in the hold list.
        ReleaseLines(dm_, Without(claim.lines, outcome.unrecorded_lines), true);
    } catch (const Error& error) {
        // Kept with the other failures instead of thrown, so that the texts of tickets that failed
        // earlier are not lost.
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
    // One ticket that did not print decides the heading. With one unprinted and one unrecorded
    // ticket, `failed` comes first, then both texts, then both closing advices.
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
        // Drawn once, before the loop, so that all tables of this print share the number. Without
        // a number nothing is printed, and the dishes are reported instead.
        ticket_no = NextDailyPrintNo(dm_);
    } catch (const Error& error) {
        outcome.unprinted << error.Text() + "，没有送到厨房的菜品：" + DishesOf(rows);
        return;
    }
    // Dishes of one category must stand together, because the whole-order ticket starts a new
    // header whenever spfl_id changes. The sort is stable, so lines within a category keep their
    // order: 3, 1, 3 becomes 1, 3, 3.
    std::ranges::stable_sort(rows, {}, &KitchenRow::spfl_id);
    while (!rows.isEmpty()) {
        // The table code is copied into the lambda, since the removeIf below erases the very row
        // it came from.
        const auto at_table = [code = rows.first().zy_zbianhao](const KitchenRow& row) {
            return row.zy_zbianhao == code;
        };
        KitchenRows table;
        std::ranges::copy_if(rows, std::back_inserter(table), at_table);
        PrintTable(table, ticket_no, owed, outcome);
        rows.removeIf(at_table);
    }
}

// The tickets of a table go to their printers side by side, and each is written down in their order.
void KitchenQueue::PrintTable(const KitchenRows& rows, int ticket_no, const Dues& owed, Outcome& outcome) {
    const QString table = "台位 " + rows.first().zy_zbianhao + "，";
    QList<KitchenTicket> tickets;
    try {
        tickets = ComposeKitchenTickets(dm_, rows, ticket_no, owed);
    } catch (const Error& error) {
        outcome.unprinted << table + error.Text() + "，没有送到厨房的菜品：" + DishesOf(rows);
        return;
    }
    QList<Environment::ReportJob> jobs;
    for (const KitchenTicket& ticket : tickets)
        jobs << Environment::ReportJob{ticket.report, ticket.printer, ticket.copies};

    // Each ticket is written down as soon as it has printed, so that a till that dies at the next one
    // leaves none of them owed that the kitchen has.
    Dues failed;
    // A subset of `failed`: the dues of tickets for which the printer gave no clear answer.
    Dues may_have_printed;
    dm_.PrintEach(jobs, [&](qsizetype i, const PrintOutcome& printed) {
        const KitchenTicket& ticket = tickets[i];
        const QString printer = ticket.printer.isEmpty() ? "默认打印机" : ticket.printer;
        const QString dishes = ticket.dishes.join("、");
        if (printed.MayHavePrinted()) {
            outcome.unprinted << table + printer + " 可能已经收到：" + dishes + "，请向厨房确认后再补打";
            failed << ticket.dues;
            may_have_printed << ticket.dues;
        } else if (!printed.Printed()) {
            outcome.unprinted << table + printer + "没有收到：" + dishes + "（" + printed.Reason() + "）";
            failed << ticket.dues;
        } else {
            try {
                // A due that an earlier ticket of this table failed to deliver stays owed, even
                // when this ticket carries it too.
                ClearDues(dm_, Without(ticket.dues, failed));
            } catch (const Error& error) {
                outcome.unrecorded << table + printer + "已经打印了 " + dishes + "，但没能记下（" +
                                          error.Text() + "），不要再打印到这台打印机";
                // Flush and Reprint leave these lines out when they release the rest.
                outcome.unrecorded_lines << LineIds(ticket.dues);
            }
        }
    });
    try {
        AddDues(dm_, failed, may_have_printed);
    } catch (const Error& error) {
        outcome.unprinted << table + "没能记下未打印的菜品：" + error.Text();
    }
}

}  // namespace mensaro
