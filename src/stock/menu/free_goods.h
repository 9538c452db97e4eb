// The items that every newly opened table gets for free.
#pragma once

#include "core/tdm.h"

namespace mensaro {

struct FreeItem {
    int sp_id = 0;
    double shuliang = 0;
    QString leixing;  // kPerGuest or kPerTable
};

// All columns of mfzs.
Rows ListFreeItems(Tdm& dm);
void AddFreeItem(Tdm& dm, const FreeItem& item);
void DeleteFreeItem(Tdm& dm, int id);
// This till follows at once, the others after their next start.
void SwitchFreeGoods(Tdm& dm, bool on);

}  // namespace mensaro
