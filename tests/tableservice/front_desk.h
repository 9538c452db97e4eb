// The main window of a small restaurant, and the cashier's usual moves in it.
#pragma once

#include "support/driver.h"
#include "support/restaurant.h"
#include "tableservice/map/ui/cell_grid.h"
#include "tableservice/map/ui/main_window.h"

namespace mensaro {

class FrontDeskTest : public WindowTest, public Restaurant {
protected:
    FrontDeskTest() : Restaurant(dm) {}

    TMain_frm& OpenMain() { return Open<TMain_frm>(dm); }

    // The cells of the map, or of the touch layout's dishes, count from 0.
    void ClickTile(int index, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton) {
        auto& cells = Find<CellGrid>("Mgrid1");
        ClickAt(cells.viewport(), cells.CellRect(index).center(), button, modifiers);
    }
    void DoubleClickTile(int index) {
        auto& cells = Find<CellGrid>("Mgrid1");
        DoubleClickAt(cells.viewport(), cells.CellRect(index).center());
    }
    void TableMenu(int index, const QString& item) {
        ClickTile(index, {}, Qt::RightButton);
        ChooseMenu(item);
    }
    void QuickBox(const QString& text, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        Type("sEdit1", text);
        Press(key, modifiers);
    }
};

}  // namespace mensaro
