// What a DataGrid paints itself: titles on two levels, the footer, and centred check boxes.
#pragma once

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

#include "platform/ui/grid/grid_model.h"

namespace mensaro {

class GridHeader : public QHeaderView {
public:
    GridHeader();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString Title(int section) const;
    QString UpperTitleAt(int position) const;
    void PaintTitle(QPainter& painter, const QRect& area, const QString& text) const;
};

class GridFooter : public QWidget {
public:
    GridFooter(const QTableView& view, const GridModel& model);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QTableView& view_;
    const GridModel& model_;
};

// Paints check boxes, gives a number cell's editor the validator of its column's shape, and hands on only
// what was typed: leaving a cell untouched is no edit.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& cell) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& cell) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& cell) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& cell) override;
};

}  // namespace mensaro
