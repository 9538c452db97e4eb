// The recipes of the cooked dishes, the picker of their raw materials, and the dialog for one number.
#pragma once

#include "platform/ui/list_window.h"
#include "stock/ui/item_picker.h"

namespace mensaro {

class Tsp2ycl_frm : public ListWindow {
public:
    Tsp2ycl_frm(Tdm& dm, QWidget* parent);

private:
    void AddRecipe(Tdm& dm);
};

// Each change is written at once.
class Txzycl_list_frm : public ItemPicker {
public:
    Txzycl_list_frm(Tdm& dm, const Row& dish, QWidget* parent);

private:
    void AddItem(const Row& material) override;
    void ReloadRecipe();

    const int dish_id_;
};

class Txgycl_sl_frm : public FormDialog {
public:
    Txgycl_sl_frm(double number, std::function<void(double)> save, QWidget* parent,
                  const QString& caption = "修改原材料数量", const QString& label = "数量：");
};

}  // namespace mensaro
