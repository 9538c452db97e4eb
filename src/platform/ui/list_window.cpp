/*
 * Builds a window with a command bar above a splitter that holds the grid, and refills the grid
 * from a stored source of rows. Row commands, plain commands, the search and the tree all end in
 * Reload, which asks that source again. Until ShowRows has set it, Reload does nothing, so
 * controls can be added first.
 */
#include "platform/ui/list_window.h"

#include <QSplitter>

namespace mensaro {

ListWindow::ListWindow(Environment& environment, const QString& name, const QString& caption, Columns columns,
                       QWidget* parent)
    : Window(name, caption, parent),
      environment_(environment),
      bar_(Add(new CommandBar)),
      splitter_(Add(new QSplitter, 1)),
      grid_(new DataGrid("grid", std::move(columns))) {
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(grid_);
    SetupGrid(environment_, *grid_, name);
    grid_->setFocus();
    FitFormToWorkArea(*this);
}

void ListWindow::ShowRows(std::function<Rows()> source) {
    source_ = std::move(source);
    Reload();
}

void ListWindow::Reload() {
    if (source_) grid_->SetRows(source_());
}

// The row is held in a local while the action runs, and the current row is looked up at each call,
// not when the command is declared. An action that throws skips the Reload.
Action ListWindow::WithCurrentRow(RowAction action) {
    return [this, action] {
        if (const std::optional<Row> row = grid_->Current()) {
            action(*row);
            Reload();
        }
    };
}

QPushButton* ListWindow::AddCommand(const QString& text, const QString& icon, Action action) {
    return bar_->AddButton(text, icon, [this, action] {
        // The ids are noted before the action so that a new row can be told afterwards. They stay
        // empty for an empty grid or rows without "id", and then nothing is selected.
        const QList<int> before =
            grid_->AllRows().value(0).Has("id") ? Ints(grid_->AllRows(), "id") : QList<int>();
        action();
        Reload();
        // A row that the command has added becomes current.
        if (before.isEmpty() || grid_->IsEmpty()) return;
        // With ids 3, 7, 5 before and 3, 7, 5, 8 after, 8 exceeds 7 and is selected. After an edit
        // the highest is still 7, and after deleting 7 it is 5, so neither selects anything here.
        // Both lists must be non-empty for max.
        const int newest = std::ranges::max(Ints(grid_->AllRows(), "id"));
        if (newest > std::ranges::max(before)) grid_->SelectId(newest);
    });
}

QPushButton* ListWindow::AddRowCommand(const QString& text, const QString& icon, RowAction action) {
    return bar_->AddButton(text, icon, WithCurrentRow(std::move(action)));
}

QAction* ListWindow::AddMenuRowCommand(const QString& text, RowAction action) {
    return AddAction(Menu(), text, WithCurrentRow(std::move(action)));
}

void ListWindow::SetDefaultCommand(QPushButton* button) {
    // click() does nothing on a disabled button, so disabling it also turns off double click and
    // Enter.
    grid_->OnActivate([button] { button->click(); });
}

QMenu* ListWindow::Menu() {
    if (!menu_) {
        menu_ = bar_->AddMenu("更多", "menu");
        grid_->SetPopup(menu_);
    }
    return menu_;
}

void ListWindow::AddGridCommands(Action may_export) {
    AddAction(Menu(), "导出", [this, may_export] {
        // An exception from here leaves the handler before the export starts, and the guard in
        // AddAction shows it.
        if (may_export) may_export();
        ExportGrid(*grid_);
    });
    AddAction(Menu(), "保存表格布局", [this] { SaveGridLayout(environment_, *grid_, objectName()); });
}

QLineEdit* ListWindow::AddSearch(const QString& label, const QString& button_text) {
    bar_->AddStretch();
    QLineEdit* edit = bar_->AddField(label, NewEdit("search"));
    bar_->AddButton(button_text, "search", [this] { Reload(); });
    OnEnter(edit, [this] { Reload(); });
    grid_->SteerFrom(edit);
    return edit;
}

CategoryTree* ListWindow::AddTree(QWidget* commands) {
    auto* tree = new CategoryTree("tree");
    splitter_->insertWidget(0, commands ? Stacked({commands, {tree, 1}}) : tree);
    // Inserting the tree at 0 has moved the grid to index 1, which now takes the extra width when
    // the window grows.
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({200, 700});
    Connect(tree, &CategoryTree::CurrentChanged, this, [this] { Reload(); });
    return tree;
}

}  // namespace mensaro
