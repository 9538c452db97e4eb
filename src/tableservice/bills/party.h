// Seating a party at one or several tables. Several become one merged bill.
#pragma once

#include "tableservice/bills/open_bill.h"

namespace mensaro {

// What is left to do once the tables are open.
struct SeatedParty {
    QList<int> bill_ids;
    KitchenRows kitchen_rows;  // to queue
    QStringList warnings;      // to show: free goods that could not be given
};

// Gives each of these new bills its free goods.
SeatedParty GiveFreeGoods(Tdm& dm, const QList<int>& bill_ids, int warehouse_id);

// Opens all the tables or none, each while it is in one of `states`. The header of a merged bill takes the
// remark and the customer's name from the first bill.
SeatedParty SeatParty(Tdm& dm, QList<NewBill> bills, const QStringList& states, int warehouse_id);

// "多台开单": tables that are free or being cleaned.
SeatedParty OpenSeveralTables(Tdm& dm, const QList<NewBill>& bills, int warehouse_id);

// Rows of zy by category: the free ones, or all.
Rows FreeTables(Tdm& dm);
Rows AllTables(Tdm& dm);

}  // namespace mensaro
