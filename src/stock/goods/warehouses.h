// Warehouses, in which every stock lot lies.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// Those in use, with all columns of ck.
Rows ListWarehouses(Tdm& dm);

// Adds a warehouse when `id` is 0, else changes that one. `fields` has mingcheng, lianxiren, dianhua, shouji
// and dizhi. Returns the id.
int SaveWarehouse(Tdm& dm, int id, const Row& fields);

// Only marks it: its lots and documents keep their warehouse.
void DeleteWarehouse(Tdm& dm, int id);

// Inside the transaction that puts goods into it: no dialog could get them out of a deleted warehouse.
void CheckWarehouseInUse(Tdm& dm, int id);

}  // namespace mensaro
