// The lines that this till has written and not yet sent to the kitchen.
#pragma once

#include "tableservice/kitchen/kitchen_row.h"

namespace mensaro {

// Rows are appended only after their lines are committed, so a rollback never has to take any back.
class KitchenQueue {
public:
    explicit KitchenQueue(Tdm& dm) : dm_(dm) {}

    void Append(const KitchenRows& rows) { rows_ << rows; }
    // The line's row, to keep it in step with the line; nullptr when the line is not queued.
    KitchenRow* Find(int line_id);
    void Remove(int line_id);
    const KitchenRows& AllRows() const { return rows_; }
    bool IsEmpty() const { return rows_.isEmpty(); }

    // Prints everything, table by table under one ticket number, and empties the queue. A ticket that fails
    // does not hold up the others: its lines become pending, and an Error says so at the end. Only when the
    // database fails as well do rows stay queued.
    void Flush();

    // Refuses while a flush runs.
    void RequireIdle() const;

private:
    // Returns what went wrong, one text for each printer.
    QStringList PrintTable(const KitchenRows& rows, int ticket_no);
    void RecordOutcome(const KitchenRows& rows, const QList<int>& failed_lines);

    Tdm& dm_;
    KitchenRows rows_;
    bool kitchen_printing_ = false;
};

}  // namespace mensaro
