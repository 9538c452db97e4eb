// Joining open bills under one header in "union", and taking them out again.
#pragma once

#include "tableservice/bills/payment_undo.h"

namespace mensaro {

// The open single and merged bills: xs_id, union_id, zy_mingcheng and rs.
Rows MergeCandidates(Tdm& dm);
// Merges single bills into a new merged bill, or into the one among them. Returns the header's id.
int MergeBills(Tdm& dm, const QList<WholeBill>& bills);

struct MergedBill {
    int id = 0;
    QString zy_mingcheng;
    Rows members;  // rows of xs
};
QList<MergedBill> OpenMergedBills(Tdm& dm);
// Makes single bills of these members. When only one other would remain, it becomes one too.
void SplitBill(Tdm& dm, int union_id, const QList<int>& bill_ids);

// The steps that other operations share. They work inside the caller's transaction.
int AddMergedHeader(Tdm& dm, const Row& more = {});
Rows MembersOfMergedBill(Tdm& dm, int union_id);
// Rewrites the header from its members, or dissolves it when fewer than two are left.
void RecountMergedBill(Tdm& dm, int union_id);

}  // namespace mensaro
