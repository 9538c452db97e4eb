/*
 * Puts lines of filters above a set of tabs and runs a stored query over them. The query button
 * and Enter in the search edit both go to RunQuery, which calls the action given to OnQuery and
 * then filters the grids. OnQuery must come before the first RunQuery, as calling an empty action
 * throws.
 */
#include "platform/ui/query_window.h"

#include "platform/report/ui/designer_window.h"
#include "platform/report/ui/preview_window.h"

namespace mensaro {

QueryWindow::QueryWindow(Environment& environment, const QString& name, const QString& caption,
                         QWidget* parent)
    : Window(name, caption, parent),
      environment_(environment),
      bars_(Add(Stacked({}))),
      pages_(Add(Named("pages", new QTabWidget), 1)) {
    // Creates the first line; bar_ has no value until then.
    BreakBar();
    pages_->setTabBarAutoHide(true);
    FitFormToWorkArea(*this);
}

void QueryWindow::BreakBar() {
    bar_ = new CommandBar;
    bars_->layout()->addWidget(bar_);
}

void QueryWindow::RunQuery() {
    query_();
    for (DataGrid* grid : grids_) {
        // The filter follows the query, which has just filled the grids. Entries are null for
        // pages without a grid, and search_ is null unless AddSearch was called.
        if (grid && search_) grid->QuickFilter(search_->text());
    }
}

void QueryWindow::AddDateRange(const DayRange& days) {
    dates_ = bar_->AddField({}, new DateRangeEdit(days));
}

QLineEdit* QueryWindow::AddSearch(const QString& label) {
    search_ = bar_->AddField(label, NewEdit("search"));
    OnEnter(search_, [this] { RunQuery(); });
    return search_;
}

QPushButton* QueryWindow::OnQuery(Action query, const QString& text) {
    query_ = std::move(query);
    QPushButton* button = MakePrimary(bar_->AddButton(text, "search", [this] { RunQuery(); }));
    bar_->AddStretch();
    return button;
}

QPushButton* QueryWindow::AddExport() {
    return bar_->AddButton("导出", "export", [this] {
        // Null for a page without a grid, and also when there are no pages, since value(-1) gives
        // the default.
        if (VisibleGrid()) ExportGrid(*VisibleGrid());
    });
}

void QueryWindow::AddPrint(std::function<Report()> make) {
    // `make` runs at each click, so the report reflects the screen at that moment.
    bar_->AddButton("打印", "print", [this, make] { PreviewReport(environment_, make(), this); });
    bar_->AddButton("打印设计", "design", [this, make] { DesignReport(environment_, make(), this); });
}

DataGrid* QueryWindow::AddPage(const QString& title, DataGrid* grid, QWidget* content) {
    // A null grid is added too: VisibleGrid looks up grids_ by tab index, so both must keep the
    // same order and length.
    grids_ << grid;
    pages_->addTab(content ? content : grid, title);
    return grid;
}

DataGrid* QueryWindow::AddGrid(Columns columns) {
    return AddPage({}, new DataGrid("grid", std::move(columns)));
}

QMenu* QueryWindow::AddLayoutMenu(DataGrid* grid, const QString& text, const QString& section) {
    // Loading and saving share this one name, so the layout saved is the one restored next time.
    const QString name = section.isEmpty() ? objectName() : section;
    SetupGrid(environment_, *grid, name);
    auto* menu = new QMenu(this);
    AddAction(menu, text, [this, grid, name] { SaveGridLayout(environment_, *grid, name); });
    grid->SetPopup(menu);
    return menu;
}

DayRange PastMonth(const Environment& environment) {
    // addMonths falls back to the month's last day: 31 March gives 28 February, or 29 in a leap
    // year.
    return {environment.Today().addMonths(-1), environment.Today()};
}

}  // namespace mensaro
