// The numbers of bills, documents and kitchen tickets.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// By the shop's rule: the date and the day's sequence, one running sequence, or no number. No two tills get
// the same one.
QString NextBillNo(Tdm& dm);

// The prefix, today as yyMMdd, and a sequence above the highest stored. It reserves nothing: call it again
// inside the transaction that stores the document.
QString NextDocumentNo(Tdm& dm, const QString& column, const QString& table, const QString& prefix);

// The day's running number of kitchen tickets.
int NextDailyPrintNo(Tdm& dm);

}  // namespace mensaro
