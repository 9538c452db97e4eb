// What can be ordered, and who can cook it.
#pragma once

#include "core/tdm.h"

namespace mensaro {

struct DishSearch {
    std::optional<QList<int>> categories = {};  // nothing is all of them
    QString text = {};
    QStringList columns = {"zbianhao", "mingcheng", "pinyin", "danwei"};  // in which the text is sought
};

// The dishes on sale with all columns of sp, and `zsl`: the stock in that warehouse, or else today's limit,
// or NULL.
Rows OrderableDishes(Tdm& dm, int warehouse_id, const DishSearch& search = {});

// The category and all below it, among these rows of spfl.
QList<int> ChildCategoryIds(const Rows& categories, int category_id);

// Rows of yg.
Rows ListChefs(Tdm& dm);

}  // namespace mensaro
