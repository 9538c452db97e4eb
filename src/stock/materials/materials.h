// Raw materials and their book stock. They have no warehouse and no lots, and selling a dish never moves
// them.
#pragma once

#include "stock/categories.h"

namespace mensaro {

// All columns of ycl, and the book stock as `shuliang`. `search` is looked for in code, name, pinyin and
// unit.
Rows ListMaterials(Tdm& dm, const CategoryFilter& category = {}, const QString& search = {});
Where MaterialsMatching(const CategoryFilter& category, const QString& search);
QStringList MaterialUnits(Tdm& dm);

// `fields` are columns of ycl, with at least zbianhao, mingcheng and yclfl_id. The id 0 adds one. Returns the
// id.
int SaveMaterial(Tdm& dm, int id, const Row& fields);
// Its stock, recipe lines and document lines stay, without a name.
void DeleteMaterial(Tdm& dm, int id);

// Inside the caller's transaction. The stock may go negative.
void AddToMaterialStock(Tdm& dm, int ycl_id, double quantity);

}  // namespace mensaro
