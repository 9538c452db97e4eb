// Dishes, goods and packages: the rows of sp.
#pragma once

#include "stock/categories.h"

namespace mensaro {

// All columns of sp. `search` is looked for in code, name, pinyin and unit.
Rows ListDishes(Tdm& dm, const CategoryFilter& category = {}, const QString& search = {});
// Those that are neither a package nor counted in stock, and so are made in the kitchen.
Rows ListCookedDishes(Tdm& dm, const CategoryFilter& category = {}, const QString& search = {});
// The candidates for a package's parts, by code or pinyin.
Rows ListSingleDishes(Tdm& dm, const QString& search = {});
Row LoadDish(Tdm& dm, int id);
QStringList DishUnits(Tdm& dm);

QString ProposedDishCode(Tdm& dm);
// Five digits, cut or padded. Refuses "00000".
QString CheckedDishCode(const QString& typed);
void CheckDishName(const QString& name);

// `fields` are columns of sp, with at least zbianhao, mingcheng and spfl_id. The id 0 adds a dish. Each
// returns the id.
int SaveDish(Tdm& dm, int id, const Row& fields);
// From the ordering window: never counted in stock, and not logged.
int AddQuickDish(Tdm& dm, const Row& fields);

// A part has the dish's id, zbianhao, mingcheng, danwei, spfl_mingcheng and avgprice, and `shuliang`.
Rows PackageParts(Tdm& dm, int package_id);
int SavePackage(Tdm& dm, int id, const Row& fields, const Rows& parts);
int SavePackageCopy(Tdm& dm, const Row& fields, const Rows& parts);

// Refuses a dish that any order, document, package or stock lot still needs.
void CheckDishDeletable(Tdm& dm, int id);
// With its parts and pictures.
void DeleteDish(Tdm& dm, int id);

}  // namespace mensaro
