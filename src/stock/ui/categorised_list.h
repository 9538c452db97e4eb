// A list of items beside the tree of their categories, with the commands that edit that tree.
#pragma once

#include "platform/ui/list_window.h"
#include "stock/ui/category_editing.h"

namespace mensaro {

class CategorisedList : public ListWindow {
protected:
    CategorisedList(Tdm& dm, const CategoryScheme& scheme, const QString& name, const QString& caption,
                    Columns columns, QWidget* parent);

    CategoryFilter Category() const { return {tree_->CategoryIdList()}; }
    // The start of a new item.
    Row NewItem() const { return PresetCategory(scheme_, *tree_); }
    void ReloadTree() { ShowCategories(dm_, scheme_, tree_); }

    Tdm& dm_;
    CategoryTree* tree_;

private:
    const CategoryScheme& scheme_;
};

}  // namespace mensaro
