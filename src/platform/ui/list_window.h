// A list with its commands above it, optionally beside a category tree.
#pragma once

#include "platform/environment.h"
#include "platform/ui/category_tree.h"
#include "platform/ui/command_bar.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_commands.h"
#include "platform/ui/window.h"

class QSplitter;

namespace mensaro {

// The grid is named "grid" and starts with its saved layout. The constructor of a list declares its commands
// and ends with ShowRows.
class ListWindow : public Window {
public:
    ListWindow(Environment& environment, const QString& name, const QString& caption, Columns columns,
               QWidget* parent);

    DataGrid& Grid() const { return *grid_; }
    void Reload();

protected:
    using RowAction = std::function<void(const Row&)>;

    // Says where the rows come from, and loads them.
    void ShowRows(std::function<Rows()> source);

    CommandBar& Bar() const { return *bar_; }
    // The list is reloaded after each of these. A row command gets the current row, and does nothing without
    // one.
    QPushButton* AddCommand(const QString& text, const QString& icon, Action action);
    QPushButton* AddRowCommand(const QString& text, const QString& icon, RowAction action);
    QAction* AddMenuRowCommand(const QString& text, RowAction action);
    // Double click and Enter press this button.
    void SetDefaultCommand(QPushButton* button);

    // The menu of the button "更多", which is also the grid's pop-up. The button appears at the first call.
    QMenu* Menu();
    // "导出" and "保存表格布局". `may_export` throws when the user may not.
    void AddGridCommands(Action may_export = {});
    // An edit "search" and a button at the right end; both reload the list.
    QLineEdit* AddSearch(const QString& label, const QString& button_text = "查找");
    // A tree "tree" left of the grid, under `commands` if given. Choosing a category reloads the list.
    CategoryTree* AddTree(QWidget* commands = nullptr);

private:
    Action WithCurrentRow(RowAction action);

    Environment& environment_;
    CommandBar* bar_;
    QSplitter* splitter_;
    DataGrid* grid_;
    QMenu* menu_ = nullptr;
    std::function<Rows()> source_;
};

}  // namespace mensaro
