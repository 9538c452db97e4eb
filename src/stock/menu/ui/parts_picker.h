// Chooses the parts of a package and their quantities.
#pragma once

#include "stock/ui/item_picker.h"

namespace mensaro {

class Tdbmx_list_frm : public ItemPicker {
public:
    Tdbmx_list_frm(Tdm& dm, const Rows& parts, QWidget* parent);

    const Rows& Parts() const { return chosen_->AllRows(); }
    void done(int result) override;

private:
    void AddItem(const Row& dish) override;
};

}  // namespace mensaro
