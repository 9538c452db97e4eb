// The table of every list: declared columns over rows, with sorting, a quick filter, a footer and export.
#pragma once

#include <QFrame>
#include <QTableView>

#include "platform/files/ini_file.h"
#include "platform/ui/grid/grid_model.h"
#include "platform/ui/guard.h"

namespace mensaro {

// An index is a row's place in AllRows, whatever the sort order and the filter.
class DataGrid : public QFrame {
    Q_OBJECT
public:
    DataGrid(const QString& name, Columns columns);

    // Also empties the grid.
    void SetColumns(Columns columns);
    const Columns& AllColumns() const { return model_->AllColumns(); }

    // The current row stays current where its "id" is still there; otherwise the position does.
    void SetRows(Rows rows);
    // The new row becomes current.
    void Append(Row row);
    void Replace(int index, Row row);
    void Remove(int index);

    const Rows& AllRows() const { return model_->AllRows(); }
    // As on the screen: filtered and sorted.
    Rows ShownRows() const;
    bool IsEmpty() const { return AllRows().isEmpty(); }
    // The footer of a column: a sum, a count or a text.
    Value Total(const QString& field) const;

    // A copy, so that it outlives a reload. There is a current row unless the grid is empty.
    std::optional<Row> Current() const;
    int CurrentIndex() const;
    Rows SelectedRows() const;
    void Select(int index);
    bool SelectId(int id);

    // Shows the rows of which any text contains `text`, in any case. When none does, it shows them all.
    void QuickFilter(const QString& text);
    void SetRowColors(std::function<RowColors(const Row&)> colors) { model_->SetColors(std::move(colors)); }
    void SetSortable(bool sortable);

    // `editor` gets the row with the typed value in `field`, a number already checked against its column's
    // shape (NULL for an emptied number where the column MayBeEmpty). It may change other fields, or throw a
    // Refusal to keep the old row.
    void OnEdit(GridModel::Editor editor) { model_->SetEditor(std::move(editor)); }
    // Takes over what is still being typed into a cell.
    void FinishEditing();
    // Double click or Enter.
    void OnActivate(Action action);
    void SetPopup(QMenu* menu);
    // Up and Down typed in `edit` move the current row.
    void SteerFrom(QWidget* edit);

    // Restores the column order, widths, visibility and sort order that SaveLayout wrote into the section.
    void SetupGrid(const IniFile& layouts, const QString& section);
    void SaveLayout(IniFile& layouts, const QString& section) const;

    // The visible columns of the shown rows, in the format of the file's extension: xls, txt, htm or html.
    void Export(const QString& path) const;

    QTableView* View() const { return view_; }

signals:
    // After every move of the current row, and after every change of the rows.
    void CurrentChanged();
    // The user has changed a cell of that row.
    void Edited(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepingCurrent(const Action& change);
    void SelectLine(int line);
    void MeasureColumns();
    void FitColumns();

    GridModel* model_;
    QTableView* view_;
    QWidget* footer_;
    QList<int> natural_widths_;
    bool sized_by_user_ = false;
    bool arranging_ = false;
    bool reloading_ = false;
};

}  // namespace mensaro
