// The shape of every picker: candidates on the left, with a search below them, and what was chosen on the
// right.
#pragma once

#include "platform/ui/command_bar.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/window.h"
#include "stock/ui/category_editing.h"
#include "stock/ui/stock_fields.h"

namespace mensaro {

// A candidate is added by F3, the add button, a double click, Enter in a number field, or a second Enter in
// the search. The constructor of a picker adds its further fields and commands, and ends with
// OfferRows.
class ItemPicker : public Window {
protected:
    struct Look {
        QString name;
        QString caption;
        QString offered_title;
        Columns offered;
        QString chosen_title;
        Columns chosen;
        QString search_label = "编码/拼音：";
        QString add_text = "增加(F3)";
        const CategoryScheme* categories = nullptr;      // no tree without them
        NumberShape quantity = NumberShape::Quantity();  // of the quantity field
    };
    using Source = std::function<Rows(const CategoryFilter& category, const QString& search)>;

    ItemPicker(Tdm& dm, const Look& look, QWidget* parent);

    // Says where the candidates come from, and loads them.
    void OfferRows(Source source);
    void Reload();
    // A price beside the quantity.
    NumberEdit* AddPrice(const NumberShape& shape = NumberShape::Money());
    // Empties the search, and offers everything again.
    void EndSearch();

    virtual void AddItem(const Row& item) = 0;

    Tdm& dm_;
    DataGrid* const offered_;
    DataGrid* const chosen_;
    CommandBar* const search_bar_;
    NumberEdit* quantity_;

private:
    NumberEdit* AddNumber(const QString& name, const QString& label, const NumberShape& shape);
    void AddCurrent();
    void EnterSearch();

    CategoryTree* tree_ = nullptr;
    QLineEdit* const search_;
    CommandBar* const numbers_;
    Source source_;
    QString searched_;
};

}  // namespace mensaro
