// The rows behind a DataGrid, with their filter and sort order.
#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include "platform/ui/grid/column.h"

namespace mensaro {

struct RowColors {
    QColor text;  // an invalid colour is the usual one
    QColor background;
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Editor = std::function<void(Row& row, const QString& field)>;

    using QAbstractTableModel::QAbstractTableModel;

    void SetColumns(Columns columns);
    const Columns& AllColumns() const { return columns_; }
    void SetRows(Rows rows);
    const Rows& AllRows() const { return rows_; }
    void SetFilter(const QString& text);
    void SetColors(std::function<RowColors(const Row&)> colors) { colors_ = std::move(colors); }
    void SetEditor(Editor editor) { editor_ = std::move(editor); }

    // Between a line on the screen and its place in AllRows.
    int IndexOf(int line) const { return shown_.value(line, -1); }
    int LineOf(int index) const { return shown_.indexOf(index); }
    const Row& RowAt(int line) const { return rows_[shown_[line]]; }
    void Replace(int index, Row row);
    // For each column its footer's sum, count or text, or NULL.
    const Values& Totals() const { return totals_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : shown_.size();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : columns_.size();
    }
    QVariant data(const QModelIndex& cell, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& cell) const override;
    bool setData(const QModelIndex& cell, const QVariant& typed, int role) override;
    void sort(int column, Qt::SortOrder order) override;

signals:
    void Edited(int index);
    void EditRefused(const QString& reason);

private:
    void CheckFields(const Row& row) const;
    void Rebuild();
    void AddUp();

    Columns columns_;
    Rows rows_;
    QList<int> shown_;
    Values totals_;
    QString filter_;
    int sort_column_ = -1;
    Qt::SortOrder sort_order_ = Qt::AscendingOrder;
    std::function<RowColors(const Row&)> colors_;
    Editor editor_;
};

}  // namespace mensaro
