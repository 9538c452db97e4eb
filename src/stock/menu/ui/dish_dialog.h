// The dialog that adds or changes a single dish, from the dish list or in the middle of ordering.
#pragma once

#include "platform/ui/category_tree.h"
#include "platform/ui/form_dialog.h"
#include "stock/menu/ui/dish_form.h"
#include "stock/menu/ui/dish_picture_edit.h"

namespace mensaro {

// It saves the dish and its picture itself.
class Tsp_cz_frm : public FormDialog {
public:
    enum class Mode { Edit, QuickAdd };

    // A row without an id is a new dish, and may preset spfl_id and spfl_mingcheng.
    Tsp_cz_frm(Tdm& dm, const Row& dish, Mode mode, QWidget* parent);

private:
    void AddQuickly(const QString& failure);

    Tdm& dm_;
    DishForm* form_;
    DishPictureEdit* picture_;
};

// "新增商品" while ordering, in the tree's current category where that can hold dishes. Reload dishes and
// categories afterwards: "继续增加" adds dishes even when the dialog is then cancelled.
void QuickAddDishes(Tdm& dm, const CategoryTree& tree, QWidget* parent);

}  // namespace mensaro
