// Seating guests: a new bill with its table fee, opening item and free goods.
#pragma once

#include "platform/text/numbers.h"
#include "tableservice/kitchen/kitchen_row.h"
#include "tableservice/map/dining_table.h"

namespace mensaro {

struct NewBill {
    int zy_id = 0;
    int rs = 1;
    int yg_id = 0;
    int jsr_id = 0;
    QString bz = {};
    int union_id = 0;
    QString hy_mingcheng = {};
    double yufjine = 0;  // a reservation's deposit
    int tsdc = 0;        // the reservation whose dishes are still to be served
    // Whether a handover has counted the deposit already: khydtw.isUpload is set. Without this it counts
    // twice.
    bool deposit_counted = false;
};

// Guests as typed at a table: a whole number of three digits at most.
inline NumberShape GuestsShape() {
    return NumberShape::Count().AtMost(999);
}

// The table is not in a state in which it can be opened.
class TableTaken : public Refusal {
public:
    TableTaken() : Refusal("开单失败，台位状态不是空闲，请选择其它台位再次开单。") {}
};

// Opens the table while it is in one of `states`, else throws TableTaken. The bill gets the table fee and the
// opening item. Returns the bill's id.
int OpenBill(Tdm& dm, const NewBill& bill, const QStringList& states = {table_state::kFree});

// The line "台位费" for the table's fee, when it has one.
void AddTableFee(Tdm& dm, int bill_id, const TZYClass& table, double discount = 1);
// `count` lines of the opening item, when the shop has one.
void AddOpeningItems(Tdm& dm, int bill_id, const TZYClass& table, int count);

struct FreeGoodsOutcome {
    KitchenRows rows;  // to queue once everything is committed
    QString failure;   // to show then; empty when all went well
};

// Puts all of the shop's free goods on the bill or none, and leaves a surrounding transaction usable.
FreeGoodsOutcome AddFreeGoods(Tdm& dm, int bill_id, int warehouse_id);

}  // namespace mensaro
