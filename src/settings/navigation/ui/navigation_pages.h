// What stands on the six pages of the navigation window.
#pragma once

#include "core/command.h"
#include "platform/ui/tile_board.h"

namespace mensaro {

struct NavigationTile {
    Command command;
    Tile look;
    QString heading;  // starts a group
};

struct NavigationPage {
    enum Order { ByRows, ByColumns };

    QString title;
    int columns;
    Order order;
    QList<NavigationTile> tiles;
    QList<NavigationTile> hidden_tiles;  // trade with customers, which a restaurant is not offered
};

QList<NavigationPage> NavigationPages();

}  // namespace mensaro
