// The shift handover of a till, and the list of past ones.
#pragma once

#include "checkout/cash/shift_totals.h"

namespace mensaro {

// The shift as it stands at one moment. What is booked later belongs to the next.
struct Shift {
    static Shift Load(Tdm& dm);

    // The previous handover's time.
    QDateTime Start() const;
    double Reserve() const { return previous.Optional("yljine").Number(); }
    double CashInDrawer() const { return RoundTo(totals.sums.Number("zje") + Reserve()); }

    QDateTime jbsj;
    ShiftTotals totals;
    Row previous;     // this till's last row of jjb; empty before the first
    Row counts;       // 开单总数, 已结账数 and 未结账数, over all tills
    Rows categories;  // mingcheng, shuliang and jine
};

struct HandoverEntry {
    int jiaobr_id = 0;
    int jiebr_id = 0;
    double jbjine = 0;
    double yljine = 0;
    QString bz;
};

// The row of jjb that saving would write.
Row HandoverRow(Tdm& dm, const Shift& shift, const HandoverEntry& entry);
void RequireHandoverStaff(const HandoverEntry& entry);
// Refuses when the shift's sums no longer hold. Returns the id.
int SaveHandover(Tdm& dm, const Shift& shift, const HandoverEntry& entry);

// Of all tills; both ends count.
Rows ListHandovers(Tdm& dm, const QDateTime& from, const QDateTime& to);

Report HandoverReport(Tdm& dm, const Shift& shift, const HandoverEntry& entry);
Report PastHandoverReport(const Row& jjb);

}  // namespace mensaro
