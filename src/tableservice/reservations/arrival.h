// A reservation's guests arrive: its tables are opened, and its deposits move onto their bills.
#pragma once

#include "tableservice/bills/party.h"

namespace mensaro {

// The reservation's tables as they stand now: zy_id, ydjine, rs and, from zy, leixing, zbianhao, danjia,
// zdxf, yg_id and zhuangtai.
Rows ArrivalTables(Tdm& dm, int reservation_id);

// Opens all the tables or none. `seating` are rows of ArrivalTables, of which only rs and yg_id are believed.
SeatedParty SeatReservation(Tdm& dm, int reservation_id, const Rows& seating, int warehouse_id);

}  // namespace mensaro
