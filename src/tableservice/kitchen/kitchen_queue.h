// The lines that this till has written and not yet sent to the kitchen.
#pragma once

#include "tableservice/kitchen/kitchen_dues.h"
#include "tableservice/kitchen/kitchen_row.h"

namespace mensaro {

// Rows are appended only after their lines are committed, owing their tickets, so a rollback never has to
// take any back, and a till that dies before it prints leaves them pending.
class KitchenQueue {
public:
    explicit KitchenQueue(Tdm& dm) : dm_(dm) {}

    void Append(const KitchenRows& rows) { rows_ << rows; }
    // The line's row, to keep it in step with the line; nullptr when the line is not queued.
    KitchenRow* Find(int line_id);
    void Remove(int line_id);
    const KitchenRows& AllRows() const { return rows_; }
    bool IsEmpty() const { return rows_.isEmpty(); }

    // Claims the queued lines that are still as they were read, prints the tickets that they owe, table by
    // table under one ticket number, and empties the queue. Each ticket that prints is taken off what its
    // lines owe at once; one that fails does not hold up the others, and an Error names the dishes that did
    // not reach each printer. The lines are read again, so a line returned or deleted meanwhile by another
    // till is not printed, and what is printed is what the database holds.
    void Flush();

    // Prints the rows wherever a reprint goes, owed or not. What it prints of a pending line is no longer
    // owed; what fails becomes owed, so that the pending-line print sends it again, to those printers only.
    void Reprint(const KitchenRows& rows);

    // Refuses while a flush runs.
    void RequireIdle() const;

private:
    // What went wrong, one text for each ticket.
    struct Outcome {
        QStringList unprinted;
        QStringList unrecorded;  // tickets that printed but could not be taken off what their lines owe
        QList<int> unrecorded_lines;

        // Throws what the cashier must know and do, under the heading for a ticket that did not print, or
        // for tickets that all printed.
        void Report(const QString& failed, const QString& only_unrecorded) const;
    };
    void PrintAll(KitchenRows rows, const Dues& owed, Outcome& outcome);
    void PrintTable(const KitchenRows& rows, int ticket_no, const Dues& owed, Outcome& outcome);

    Tdm& dm_;
    KitchenRows rows_;
    bool kitchen_printing_ = false;
};

// What the failure of a kitchen print ends with.
inline constexpr char kPrintPendingLater[] = "未打印的菜品已保留，请用“打印未打印菜品”补打。";
// What it ends with when a ticket printed but could not be written down.
inline constexpr char kPrintedHeld[] = "已经打印的菜品留在“打印未打印菜品”的暂不打印列表中，不要再打印。";

}  // namespace mensaro
