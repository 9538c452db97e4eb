// One dining table as the map shows it, and loading the tables.
#pragma once

#include "core/tdm.h"

namespace mensaro {

struct TZYClass {
    bool IsFree() const { return zhuangtai == table_state::kFree; }
    bool IsOpen() const { return zhuangtai == table_state::kOpen; }
    bool HasBill() const { return IsOpen() && zdh != 0; }

    int id = 0;
    QString leixing;  // the category's name
    QString zbianhao;
    QString mingcheng;
    double danjia = 0;  // table fee
    double zdxf = 0;    // minimum charge
    QString zhuangtai;  // never empty: a table without a state is free
    QDateTime kssj;
    QDateTime jssj;
    QDateTime qlsj;  // when cleaning ends
    int hbzdh = 0;   // merged bill
    int tsdc = 0;    // the reservation whose dishes are still to be served
    int zdh = 0;     // open bill
    int yg_id = 0;   // the bill's waiter, or else the table's own
    QString yg_mingcheng;
    int rs = 0;
    QString jsfangan;
    int ydid = 0;       // the reservation that is due now
    double zhekou = 0;  // room discount
};

enum class MapMode { AllTables = 0, Unprinted = 1, InUse = 2 };

// The tables of one category, or of all, by id. On the way it frees those whose cleaning is over, and marks
// or unmarks those of the reservations that are due.
QList<TZYClass> LoadTables(Tdm& dm, const std::optional<QString>& category = {},
                           MapMode mode = MapMode::AllTables);

// As stored now, without `ydid`. Refuses when the table is gone.
TZYClass GetTable(Tdm& dm, int id);
// The open table at which the bill is being served.
std::optional<TZYClass> FindTableOfBill(Tdm& dm, int bill_id);

// Does nothing when the table is no longer being cleaned.
void FinishCleaning(Tdm& dm, int table_id);

// The clock by which all tills judge reservations: the database server's, where there is one.
QDateTime ServerNow(Tdm& dm);

}  // namespace mensaro
