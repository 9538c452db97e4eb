// Members: finding, changing, suspending and deleting them, and re-issuing their cards.
#pragma once

#include "members/accounts/member_photos.h"
#include "members/accounts/outcome.h"

namespace mensaro {

// The columns that lists show and search, which the password is not among. The kind 0 is every kind.
Rows ListMembers(Tdm& dm, int cardkindno, bool with_suspended);
Row ListedMember(Tdm& dm, int id);
Rows MembersFromId(Tdm& dm, int first_id);
Rows MembersIssuedDuring(Tdm& dm, const DayRange& days);
// Those whose name, card number or pinyin initials contain the text.
Rows SearchMembers(Tdm& dm, const QString& text);
Rows SearchCardMembers(Tdm& dm, const QString& text);

// All columns of hy as they are now, and `spdz` and `sfhymoney` of the card kind.
Row GetMember(Tdm& dm, int id);

bool IsCardSuspended(const Row& member);
void RequireNotSuspended(const Row& member);
// The member has a card, and it is not suspended.
void RequireUsableCard(const Row& member);
// Call it inside the transaction that stores the number.
void RequireFreeCardNumber(Tdm& dm, const QString& cardno);
void CheckRequiredMemberFields(const Row& fields);

// Takes the name, kind, birthday, contact data, overdraft and introducer from `fields`, and the password when
// they have `mm`. Balances, points, issue date and card number are never changed here.
BookingOutcome ModifyMember(Tdm& dm, int id, const Row& fields, const std::optional<MemberPhoto>& photo = {});
void SuspendMemberCard(Tdm& dm, int id, bool suspended);
// Refuses a member who has left any trace but the opening balance.
void DeleteMember(Tdm& dm, int id);

struct CardReissue {
    int hybianhao = 0;
    QString newcardno;
    QString mm;  // as typed; empty removes the password
    QDate riqi;
    QString bz;
};
BookingOutcome ReissueCard(Tdm& dm, const CardReissue& reissue);

// Writes the phone numbers into txt/note.txt, one to a line, and returns that file's path.
QString ExportMemberPhones(Tdm& dm, const Rows& members);

// `zyid`, `zyxm` and, at today's rate, `zytc` of a member whom this employee introduces.
Row IntroducedBy(Tdm& dm, int employee_id);

}  // namespace mensaro
