/*
 * Maps between a cell index, its place in the content and its rectangle in the viewport, and lets
 * a subclass paint each cell. The scroll bar's value is the only scroll state: CellRect subtracts
 * it and IndexAt adds it back. Column and row counts follow from the width and the cell count, so
 * UpdateRange must run after either changes.
 */
#include "tableservice/map/ui/cell_grid.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace mensaro {

CellGrid::CellGrid(const QString& name, QSize cell_size) : cell_size_(cell_size) {
    setObjectName(name);
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(cell_size.height() / 3);
}

void CellGrid::SetCount(int count) {
    count_ = count;
    UpdateRange();
    viewport()->update();
}

// The scroll bar's room is always left, so that its coming and going never moves a cell.
int CellGrid::ColumnCount() const {
    return std::max(1, (width() - verticalScrollBar()->sizeHint().width()) / cell_size_.width());
}

QRect CellGrid::CellRect(int index) const {
    // With 4 columns of 100 by 80 cells and a scroll of 30, index 6 is column 2 of row 1, so its
    // corner is at (200, 50).
    const QPoint corner(index % ColumnCount() * cell_size_.width(),
                        index / ColumnCount() * cell_size_.height() - verticalScrollBar()->value());
    return {corner, cell_size_};
}

int CellGrid::IndexAt(QPoint position) const {
    const int column = position.x() / cell_size_.width();
    // The division by the height must come first, as it cuts down to a whole row. At (250, 60) in
    // the example of CellRect, (60 + 30) / 80 is row 1, which gives 1 * 4 + 2 = 6.
    const int index =
        (position.y() + verticalScrollBar()->value()) / cell_size_.height() * ColumnCount() + column;
    // Without the column test, a point right of the last column would hit a cell of the next row.
    return viewport()->rect().contains(position) && column < ColumnCount() && index < count_ ? index : -1;
}

void CellGrid::ScrollPages(int pages) {
    verticalScrollBar()->setValue(verticalScrollBar()->value() + pages * verticalScrollBar()->pageStep());
}

void CellGrid::ScrollToTop(int index) {
    // The scroll value plus the cell's top is its place in the content. The scroll bar limits it
    // to its range, so a cell in the last rows may end up below the top.
    verticalScrollBar()->setValue(verticalScrollBar()->value() + CellRect(index).top());
}

void CellGrid::Reveal(int index) {
    const QRect cell = CellRect(index);
    // Negative for a cell cut off above, positive for one cut off below, and 0 when it is fully
    // visible, so the map moves no further than needed.
    const int overhang =
        cell.top() < 0 ? cell.top() : std::max(0, cell.bottom() - viewport()->rect().bottom());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + overhang);
}

void CellGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < RowCount() * ColumnCount(); ++index) {
        const QRect cell = CellRect(index);
        if (!cell.intersects(event->rect())) continue;
        painter.save();
        painter.setClipRect(cell);
        PaintCell(painter, cell, index);
        painter.restore();
    }
}

void CellGrid::resizeEvent(QResizeEvent*) {
    UpdateRange();
}

void CellGrid::UpdateRange() {
    const int row = cell_size_.height();
    // A page is a whole number of rows: a viewport of 300 with rows of 80 steps by 240, so no row
    // is skipped.
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height() / row) * row);
    verticalScrollBar()->setRange(0, std::max(0, RowCount() * row - viewport()->height()));
}

}  // namespace mensaro
