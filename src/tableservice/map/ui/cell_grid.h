// Equal cells, filled row by row into whatever width there is, and painted by a subclass.
#pragma once

#include <QAbstractScrollArea>

namespace mensaro {

class CellGrid : public QAbstractScrollArea {
public:
    CellGrid(const QString& name, QSize cell_size);

    void SetCount(int count);
    int ColumnCount() const;
    // In the viewport's coordinates. IndexAt is -1 beside the cells.
    QRect CellRect(int index) const;
    int IndexAt(QPoint position) const;

    void ScrollPages(int pages);
    void ScrollToTop(int index);
    void Reveal(int index);

protected:
    // Also called for the cells that fill the last row up, with an index from the count on.
    virtual void PaintCell(QPainter& painter, const QRect& cell, int index) const = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int RowCount() const { return (std::max(count_, 1) - 1) / ColumnCount() + 1; }
    void UpdateRange();

    const QSize cell_size_;
    int count_ = 0;
};

}  // namespace mensaro
