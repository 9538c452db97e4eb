// The staff, who are named on tables, lines and bills and earn commissions.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// Those not deleted, with all columns of yg.
Rows ListEmployees(Tdm& dm);

// Every job title once, those of deleted employees included.
QStringList JobTitles(Tdm& dm);

// Adds an employee when `id` is 0, else changes that one and the name shown on their tables. Returns the id.
int SaveEmployee(Tdm& dm, int id, const Row& fields);

// Only marks the row: past lines, bills and commissions keep their name.
void DeleteEmployee(Tdm& dm, int id);

}  // namespace mensaro
