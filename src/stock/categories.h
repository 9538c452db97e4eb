// The category trees of dishes and of raw materials. Only a category without sub-categories holds items.
#pragma once

#include "core/tdm.h"

namespace mensaro {

// An item refers to its category by <table>_id and keeps a copy of its name in <table>_mingcheng.
struct CategoryScheme {
    QString table;
    QString items;
    Row defaults;        // of a new category
    bool rated = false;  // a category has a discount and a points rule
    bool logged = false;
    bool reuses_ids = false;  // which keeps the numbers shown in the tree short
    QString has_children = "请先删除分类下面的小分类，才可以删除该分类";
};

const CategoryScheme& DishListCategories();
// The same tree, as the category picker edits it.
const CategoryScheme& DishPickerCategories();
const CategoryScheme& MaterialCategories();

// JiFenGuiZe: what the part of an amount below one point earns.
enum class CategoryPointsRule { RoundUp = 0, Drop = 1, ProRata = 2 };

inline constexpr char kNoLeafCategory[] = "不能选择\"全部分类\"或者有下层的分类，请选择其中的一类";

// The ids of a category and of all below it. The root's, which begin with 0, stand for no filter at all.
struct CategoryFilter {
    Where On(const QString& column) const { return ids.value(0) == 0 ? Where() : Where().In(column, ids); }

    QList<int> ids;
};

Rows ListCategories(Tdm& dm, const CategoryScheme& scheme);
// The row for the edit dialog. A discount that makes no sense is set to 1 first.
Row LoadCategory(Tdm& dm, const CategoryScheme& scheme, int id);

// Each refuses what the operation after it would refuse, before the user is asked anything.
void CheckTakesSubcategory(Tdm& dm, const CategoryScheme& scheme, int id);
void CheckCategoryDeletable(Tdm& dm, const CategoryScheme& scheme, int id);
// Inside the transaction that files an item under the category.
void CheckTakesItems(Tdm& dm, const CategoryScheme& scheme, int id);

// `fields` has mingcheng and, in a rated scheme, zk, JiFenBiaoZhun (NULL for no number) and JiFenGuiZe.
int AddCategory(Tdm& dm, const CategoryScheme& scheme, int parent_id, const Row& fields);
void ChangeCategory(Tdm& dm, const CategoryScheme& scheme, int id, const Row& fields);
void DeleteCategory(Tdm& dm, const CategoryScheme& scheme, int id);
// A move into the category's own subtree does nothing.
void MoveCategory(Tdm& dm, const CategoryScheme& scheme, int id, int parent_id);

}  // namespace mensaro
