// Fills drop-down lists and trees with the shop's employees, warehouses and categories.
#pragma once

#include "core/lookups.h"
#include "platform/ui/category_tree.h"
#include "platform/ui/fields.h"

namespace mensaro {

// Each returns its box and keeps the choice where it is still offered. Otherwise the employees' box chooses
// its first entry, which is empty and has the id 0, and the others choose nothing: their callers choose.
ChoiceBox* FillEmployeeCombo(Tdm& dm, ChoiceBox* box);
ChoiceBox* FillTableCategoryCombo(Tdm& dm, ChoiceBox* box);
ChoiceBox* FillWarehouseCombo(Tdm& dm, ChoiceBox* box);

CategoryTree* BuildCategoryTree(Tdm& dm, CategoryTree* tree);

}  // namespace mensaro
