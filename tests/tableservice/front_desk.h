// The main window of a small restaurant, and the cashier's usual moves in it.
#pragma once

#include "support/driver.h"
#include "support/restaurant.h"
#include "tableservice/map/ui/cell_grid.h"
#include "tableservice/map/ui/main_window.h"

namespace mensaro {

// On SQLite alone, or with ShopWindowTest on both engines.
template <class Base>
class FrontDesk : public Base, public Restaurant {
protected:
    FrontDesk() : Restaurant(this->dm) {}

    TMain_frm& OpenMain() { return this->template Open<TMain_frm>(this->dm); }

    // The cells of the map, or of the touch layout's dishes, count from 0.
    void ClickTile(int index, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton) {
        auto& cells = this->template Find<CellGrid>("Mgrid1");
        this->ClickAt(cells.viewport(), cells.CellRect(index).center(), button, modifiers);
    }
    void DoubleClickTile(int index) {
        auto& cells = this->template Find<CellGrid>("Mgrid1");
        this->DoubleClickAt(cells.viewport(), cells.CellRect(index).center());
    }
    void TableMenu(int index, const QString& item) {
        ClickTile(index, {}, Qt::RightButton);
        this->ChooseMenu(item);
    }
    void QuickBox(const QString& text, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        this->Type("sEdit1", text);
        this->Press(key, modifiers);
    }
};

using FrontDeskTest = FrontDesk<WindowTest>;

}  // namespace mensaro
