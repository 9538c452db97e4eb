// The dishes on sale beside their categories, as the ordering window and the takeaway counter list them.
#pragma once

#include "core/tdm.h"
#include "platform/ui/category_tree.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/fields.h"
#include "tableservice/ordering/order_line.h"

namespace mensaro {

// The owner places the three edits. Typing in `search` narrows the list; the other two follow the current
// dish, and an emptied price is its list price.
class DishBrowser : public QWidget {
public:
    // `pick` gets the current dish on F3, on a double click, and on Enter in the list, the quantity or the
    // price.
    DishBrowser(Tdm& dm, const ChoiceBox* warehouse, std::function<void(const Row& dish)> pick);

    void LoadCategories();
    void LoadDishes();
    void PickCurrent();

    QLineEdit* const search = NewEdit("search");
    NumberEdit* const quantity = new NumberEdit("shuliang", LineQuantityShape());
    NumberEdit* const price = new NumberEdit("danjia", LinePriceShape());
    DataGrid* const grid;
    CategoryTree* const tree = new CategoryTree("tree");

private:
    Tdm& dm_;
    const ChoiceBox* const warehouse_;
    const std::function<void(const Row&)> pick_;
};

// What every list of dishes to choose from starts with, followed by `more`.
Columns DishChoiceColumns(const Columns& more);

}  // namespace mensaro
