// The three ways a member comes to be: one by one, as a range of card numbers, or from a spreadsheet.
#pragma once

#include "members/accounts/members.h"
#include "platform/files/xls.h"

namespace mensaro {

// `fields` has mingcheng, cardno and cardkindno, and any of jifen, bkriqi, buyfirst, mm (as typed), dianhua,
// dizhi, area, ye, DianZiQuan, overdraft, zyid and AutoUpdateCardKind.
BookingOutcome AddMember(Tdm& dm, const Row& fields, const MemberPhoto& photo = {});

// "0098" and "0102" give five numbers; an end below the start gives none.
QStringList CardNumberRange(const QString& start, const QString& end);
void CheckRequiredBatchFields(const QString& start, const QString& end, const Row& fields);
// One member for each number, named after it and otherwise like `fields`. All or none.
BookingOutcome AddMemberBatch(Tdm& dm, const QString& start, const QString& end, const Row& fields);

// The columns of hy that a sheet can fill, and what the import calls one.
QStringList ImportableMemberFields();
QString ImportCaption(const Environment& environment, const QString& field);

struct MemberImport {
    int cardkindno = 0;
    Sheet sheet;          // its first row holds the titles
    QStringList mapping;  // for each column of the sheet, the field that it fills or an empty text
};
void CheckImportMapping(const Environment& environment, const QStringList& mapping);
// Told how many of how many members are ready to be written, while their passwords are digested side by side
// and the calling thread runs its events; once more when all are, just before the writing. Answering false
// cancels the import, and nothing is written.
using ImportProgress = std::function<bool(int done, int total)>;
// All or none. The balances were taken earlier, so no opening movements are booked. The outcome's id is that
// of the first new member; there is none when `progress` cancelled the import.
std::optional<BookingOutcome> ImportMembers(Tdm& dm, const MemberImport& import,
                                            const ImportProgress& progress = {});

}  // namespace mensaro
