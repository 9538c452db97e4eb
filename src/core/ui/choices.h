// Fills drop-down lists and trees with the shop's employees, warehouses and categories.
#pragma once

#include "core/lookups.h"
#include "platform/ui/category_tree.h"
#include "platform/ui/fields.h"

namespace mensaro {

// Each returns its box, keeps the choice where it is still offered, and otherwise chooses the first entry.
ChoiceBox* FillEmployeeCombo(Tdm& dm, ChoiceBox* box);  // the first entry is empty, with the id 0
ChoiceBox* FillTableCategoryCombo(Tdm& dm, ChoiceBox* box);
ChoiceBox* FillWarehouseCombo(Tdm& dm, ChoiceBox* box);

CategoryTree* BuildCategoryTree(Tdm& dm, CategoryTree* tree);

}  // namespace mensaro
