// The page of a hub: tiles under headings, each a picture, a caption and a line of description.
#pragma once

#include <QGridLayout>

#include "platform/environment.h"
#include "platform/ui/guard.h"

namespace mensaro {

struct Tile {
    QString caption;
    QString description;
    QString icon;
    int picture = 0;  // data/smallpic/<picture>.bmp takes the icon's place where the shop has that file
};

class TileBoard : public QWidget {
public:
    TileBoard(const Environment& environment, int columns);

    void AddHeading(const QString& text);
    // Tiles fill each line from the left. The button is named after its caption.
    QAbstractButton* AddTile(const Tile& tile, Action action);
    // Leaves the next cell empty.
    void Skip() { ++next_cell_; }

private:
    const Environment& environment_;
    QGridLayout* grid_;
    const int columns_;
    int next_cell_ = 0;
};

}  // namespace mensaro
