/*
 * Hands the lists read by the lookup functions to a box or tree and returns that same widget, so
 * that a call can stand inside the expression that creates or places it.
 */
#include "core/ui/choices.h"

namespace mensaro {

ChoiceBox* FillEmployeeCombo(Tdm& dm, ChoiceBox* box) {
    box->SetItems(QList{TYGClass()} + EmployeeChoices(dm));
    return box;
}

ChoiceBox* FillTableCategoryCombo(Tdm& dm, ChoiceBox* box) {
    box->SetItems(TableCategoryChoices(dm), ChoiceBox::Otherwise::Nothing);
    return box;
}

ChoiceBox* FillWarehouseCombo(Tdm& dm, ChoiceBox* box) {
    box->SetItems(WarehouseChoices(dm), ChoiceBox::Otherwise::Nothing);
    return box;
}

CategoryTree* BuildCategoryTree(Tdm& dm, CategoryTree* tree) {
    tree->SetCategories(DishCategories(dm));
    return tree;
}

}  // namespace mensaro
