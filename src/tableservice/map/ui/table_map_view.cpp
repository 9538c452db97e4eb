/*
 * Turns mouse and keyboard input on the grid into choices in the shared TableMap and passes
 * painting on to the TablePainter. Choose is the single way to change the selection: it updates
 * the map, scrolls to the table, repaints and emits Chosen. The view keeps no tables of its own,
 * so Refresh must be called after the map has been loaded, to bring the cell count into line.
 */
#include "tableservice/map/ui/table_map_view.h"

#include <QKeyEvent>

namespace mensaro {
namespace {

TableMap::Pick PickWith(Qt::KeyboardModifiers modifiers) {
    // Ctrl is tested first, so it wins when Shift is held as well.
    if (modifiers & Qt::ControlModifier) return TableMap::Pick::Add;
    return modifiers & Qt::ShiftModifier ? TableMap::Pick::Range : TableMap::Pick::Alone;
}

}  // namespace

TableMapView::TableMapView(const Tdm& dm, TableMap& map)
    : CellGrid("Mgrid1", TablePainter::kCellSize), dm_(dm), map_(map), table_painter_(dm) {}

void TableMapView::Refresh() {
    // Read at each refresh, so a changed setting shows with the next load of the map.
    table_painter_.show_alias = dm_.ini.ReadBool("Screen", "twbm");
    SetCount(static_cast<int>(map_.TableArray().size()));
}

void TableMapView::Choose(int index, TableMap::Pick pick) {
    // Catches the -1 of a click beside the cells and arrow steps past either end. The selection
    // then stays as it is and Chosen is not emitted.
    if (index < 0 || index >= map_.TableArray().size()) return;
    map_.Choose(index, pick);
    Reveal(index);
    viewport()->update();
    emit Chosen();
}

void TableMapView::PaintCell(QPainter& painter, const QRect& cell, int index) const {
    table_painter_.Paint(painter, cell, map_, index);
}

void TableMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Choose(IndexAt(event->pos()), PickWith(event->modifiers()));
    if (event->button() == Qt::RightButton) Choose(IndexAt(event->pos()), TableMap::Pick::Within);
}

// Two quick taps on neighbouring tables are two clicks.
void TableMapView::mouseDoubleClickEvent(QMouseEvent* event) {
    const int index = IndexAt(event->pos());
    // The first press of a double click has already chosen its table, so the second activates only
    // if it lands on that same table with the left button.
    if (index < 0 || index != map_.FocusIndex() || event->button() != Qt::LeftButton)
        return mousePressEvent(event);
    emit Activated();
}

void TableMapView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse) {
        // The right press has already gone through mousePressEvent, so the table under the pointer
        // is chosen before the menu is asked for.
        if (IndexAt(event->pos()) >= 0) emit PopupAsked(event->globalPos());
    } else if (map_.Focused()) {
        // The keyboard's menu key says nothing about a cell, so the menu opens at the middle of
        // the focused table.
        emit PopupAsked(viewport()->mapToGlobal(CellRect(map_.FocusIndex()).center()));
    }
}

void TableMapView::keyPressEvent(QKeyEvent* event) {
    // Steps are in index order. With 5 columns, Down goes from 7 to 12, and Left goes from 5 to 4,
    // the end of the row above. With only 11 tables, Choose drops the 12.
    const QHash<int, int> steps = {
        {Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -ColumnCount()}, {Qt::Key_Down, ColumnCount()}};
    if (steps.contains(event->key())) {
        Choose(map_.FocusIndex() + steps[event->key()], PickWith(event->modifiers()));
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit Activated();
    } else {
        // Leaves the page keys to the scroll area.
        CellGrid::keyPressEvent(event);
    }
}

}  // namespace mensaro
