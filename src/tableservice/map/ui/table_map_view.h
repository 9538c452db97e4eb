// The table map on the screen, worked by mouse, finger or arrow keys.
#pragma once

#include "tableservice/map/ui/cell_grid.h"
#include "tableservice/map/ui/table_painter.h"

namespace mensaro {

class TableMapView : public CellGrid {
    Q_OBJECT
public:
    TableMapView(const Tdm& dm, TableMap& map);

    // Call after the map has been loaded.
    void Refresh();
    void Choose(int index, TableMap::Pick pick = TableMap::Pick::Alone);

signals:
    void Chosen();
    // Double click or Enter.
    void Activated();
    void PopupAsked(const QPoint& on_screen);

protected:
    void PaintCell(QPainter& painter, const QRect& cell, int index) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const Tdm& dm_;
    TableMap& map_;
    TablePainter table_painter_;
};

}  // namespace mensaro
