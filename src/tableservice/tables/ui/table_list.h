// The set-up of the dining tables: their categories at the left, the chosen one's tables at the right.
#pragma once

#include "core/tdm.h"
#include "platform/ui/list_window.h"

namespace mensaro {

class Tzy_frm : public ListWindow {
public:
    Tzy_frm(Tdm& dm, QWidget* parent);

    // Also reloads the tables.
    void LoadTableCategoryTree();

private:
    void AddTables(bool batch);
    void EditCategory(int id, const QString& name);
    void DeleteCategory();
    int ChosenCategory(const QString& complaint) const;
    void OfferDiscountBelow(const QModelIndex& cell);

    Tdm& dm_;
    CategoryTree* tree_;
    QMenu* discount_menu_;
};

}  // namespace mensaro
