// The categories of dining tables, which are the buttons of the table map.
#pragma once

#include "core/tdm.h"

namespace mensaro {

Rows ListTableCategories(Tdm& dm);

// Adds a category when `id` is 0, else renames that one, also in its tables. Returns the id.
int SaveTableCategory(Tdm& dm, int id, const QString& name);

// Refuses for a category that has tables.
void CheckTableCategoryIsEmpty(Tdm& dm, int id);
void DeleteTableCategory(Tdm& dm, int id);

}  // namespace mensaro
