// Other income and expense: money that does not come from bills.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// gsqtsz.lx
inline constexpr char kOtherIncome[] = "收入";
inline constexpr char kOtherExpense[] = "支出";

struct CashEntry {
    QString lx;
    QString gsmc;
    QString srxm;
    QString jine;  // as typed; an expense is stored negated
    QString bz;
    int yg_id = 0;
    QDateTime rq;
};

// Returns the stored row with the employee's name `ywymc`, as the list has it.
Row AddCashEntry(Tdm& dm, const CashEntry& entry);
void DeleteCashEntry(Tdm& dm, int id);

// An empty kind lists both.
Rows ListCashEntries(Tdm& dm, const DayRange& days, const QString& lx = {});
// The items of the kind's earlier entries.
QStringList CashEntryItems(Tdm& dm, const QString& lx);

Report CashVoucher(const Row& entry);
Report CashEntryListReport(Tdm& dm, const DayRange& days, const Rows& entries);

}  // namespace mensaro
