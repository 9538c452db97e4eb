// Picks goods or raw materials, with price and quantity, into the lines of a document.
#pragma once

#include "stock/documents/document_kinds.h"
#include "stock/ui/item_picker.h"

namespace mensaro {

class DocumentLinePicker : public ItemPicker {
public:
    // Shows the window, and returns the document's lines as they are afterwards.
    Rows Pick();

protected:
    // A candidate's `price_field` is the price proposed for it.
    DocumentLinePicker(Tdm& dm, const WareColumns& ware, const Look& look, const QString& price_field,
                       const Rows& lines, QWidget* parent);

    ChoiceBox* warehouse_ = nullptr;

private:
    void AddItem(const Row& item) override;
    void AddLineCommands();

    const WareColumns& ware_;
    const qsizetype earlier_lines_;
    NumberEdit* price_;
};

class Txzsp_list_frm : public DocumentLinePicker {
public:
    // Refuses when there is no warehouse in use.
    Txzsp_list_frm(Tdm& dm, const Rows& lines, QWidget* parent);
};

class Tjhycl_list_frm : public DocumentLinePicker {
public:
    Tjhycl_list_frm(Tdm& dm, const Rows& lines, QWidget* parent);
};

}  // namespace mensaro
