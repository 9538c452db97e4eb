// Showing, editing and picking from the category trees of dishes and raw materials.
#pragma once

#include "platform/ui/category_tree.h"
#include "platform/ui/command_bar.h"
#include "platform/ui/form_dialog.h"
#include "stock/categories.h"

namespace mensaro {

CategoryTree* ShowCategories(Tdm& dm, const CategoryScheme& scheme, CategoryTree* tree);
// <table>_id and <table>_mingcheng of the current category, for a new item; empty unless it can hold items.
Row PresetCategory(const CategoryScheme& scheme, const CategoryTree& tree);

struct CategoryCommand {
    QString text;
    Action run;
};

// "新增分类", "修改分类" and "删除分类" on the tree's current category. Each rebuilds the tree, then calls
// `changed`.
QList<CategoryCommand> CategoryCommands(Tdm& dm, const CategoryScheme& scheme, CategoryTree* tree,
                                        Action changed);

class Tspfl_frm : public FormDialog {
public:
    // `above` is the parent's label when the category is new. `save` gets the fields.
    Tspfl_frm(Tdm& dm, const CategoryScheme& scheme, const Row& category, const QString& above,
              std::function<void(const Row&)> save, QWidget* parent);

private:
    void AddRates(Tdm& dm);
    Row Entered();

    NumberEdit* points_standard_ = nullptr;
};

// Closes with OK on a category that can hold items.
class CategoryPicker : public FormDialog {
public:
    // Shows the window. The row has `id`, and the label as `mingcheng`.
    std::optional<Row> Pick();

protected:
    CategoryPicker(Tdm& dm, const CategoryScheme& scheme, const QString& name, QWidget* parent);

    CategoryTree* tree_;
};

class Tspfl_list_frm : public CategoryPicker {
public:
    Tspfl_list_frm(Tdm& dm, QWidget* parent);
};

class Tyclfl_list_frm : public CategoryPicker {
public:
    Tyclfl_list_frm(Tdm& dm, QWidget* parent)
        : CategoryPicker(dm, MaterialCategories(), "yclfl_list_frm", parent) {}
};

}  // namespace mensaro
