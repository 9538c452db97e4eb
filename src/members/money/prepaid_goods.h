// Goods that a member has paid in advance and uses up later. The rows come from outside this program.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// Each row has mingcheng, danwei, guige and xinghao of its item. What is still held is `tempsl`, what a use
// took `czsl`.
Rows PrepaidGoodsHeld(Tdm& dm, int member_id);
Rows ListPrepayments(Tdm& dm, int member_id);
Rows ListPrepaidUses(Tdm& dm, int member_id);

// Refuses when some of it has been used.
void DeletePrepayment(Tdm& dm, int id);
// Gives the quantity back to the member.
void DeletePrepaidUse(Tdm& dm, int id);

}  // namespace mensaro
