// Setting up the dining tables: their codes, fees and discounts, but not their state.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// All that is set up for a table but its code.
struct TableSetup {
    QString mingcheng;
    int zyfl_id = 0;
    int yg_id = 0;
    double danjia = 0;  // table fee
    double zdxf = 0;    // minimum charge
    double zhekou = 1;  // room discount
};

// With all columns of zy. The category 0 stands for all.
Rows ListDiningTables(Tdm& dm, int category_id);

// Adds a table when `id` is 0, else changes that one. Returns the id.
int SaveDiningTable(Tdm& dm, int id, const QString& code, const TableSetup& setup);

// One table for each code from `first` to `last`, all or none. An end below the start adds nothing.
void AddDiningTableRun(Tdm& dm, const QString& first, const QString& last, const TableSetup& setup);

void SetTableDiscounts(Tdm& dm, const QList<int>& ids, double discount);

// Refuses for a table that has ever had a bill, a line or a reservation.
void CheckDiningTableIsUnused(Tdm& dm, int id);
void DeleteDiningTable(Tdm& dm, int id);

}  // namespace mensaro
