// The members' records of a range of days.
#pragma once

#include "core/tdm.h"

namespace mensaro {

struct MemberRecordFilter {
    enum class By {
        Member,      // name, card number or pinyin initials contain the text
        CardNumber,  // the card number is the text
    };

    DayRange days;
    QString text = {};
    By by = By::Member;
};

// Every movement but the opening balances: rebates and e-coupon changes too.
Rows TopUpRecords(Tdm& dm, const MemberRecordFilter& filter);
Rows OpeningBalanceRecords(Tdm& dm, const MemberRecordFilter& filter);
Rows BalanceTransferRecords(Tdm& dm, const MemberRecordFilter& filter);
Rows RedemptionRecords(Tdm& dm, const MemberRecordFilter& filter);
Rows ReissueRecords(Tdm& dm, const DayRange& days);

}  // namespace mensaro
