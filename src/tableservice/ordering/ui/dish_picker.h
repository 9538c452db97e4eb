// The side of the ordering window on which dishes are picked. There is one for the desk and one for fingers.
#pragma once

#include "platform/ui/fields.h"
#include "tableservice/ordering/order_line.h"

namespace mensaro {

class DishPicker : public QWidget {
public:
    // Gets the dish, a row of sp, and a line that still lacks its bill and warehouse.
    using Handler = std::function<void(const Row& dish, NewOrderLine line)>;

    // Reloads the categories and the dishes, for a new visit.
    virtual void BuildDishCategoryPanel() = 0;
    // After the stock or the limits have changed.
    virtual void RefreshDishList() {}
};

// Each takes over `cbbck`, the list of warehouses.
DishPicker* NewDeskPicker(Tdm& dm, ChoiceBox* cbbck, DishPicker::Handler on_pick);
DishPicker* NewTouchPicker(Tdm& dm, ChoiceBox* cbbck, DishPicker::Handler on_pick);

}  // namespace mensaro
