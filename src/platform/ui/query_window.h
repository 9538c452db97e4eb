// A read-only query: filters above, results on one or more pages, with export, print and design.
#pragma once

#include <QTabWidget>

#include "platform/environment.h"
#include "platform/ui/command_bar.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/date_range_edit.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_commands.h"
#include "platform/ui/window.h"

namespace mensaro {

// The constructor of a query declares, in the order they stand on the screen, its filters, the query button,
// its other commands and its pages, and ends with RunQuery.
class QueryWindow : public Window {
public:
    QueryWindow(Environment& environment, const QString& name, const QString& caption, QWidget* parent);

    void RunQuery();

protected:
    CommandBar& Bar() const { return *bar_; }
    // Starts a second line, for when one would not fit 1024 pixels. Bar() is the new line from then on.
    void BreakBar();

    void AddDateRange(const DayRange& days);
    DayRange Days() const { return dates_->Days(); }
    DateRangeEdit& Dates() const { return *dates_; }
    // An edit "search" whose text is the pages' quick filter after each run. Enter in it runs the query.
    QLineEdit* AddSearch(const QString& label);
    // The button that runs `query`, which fills the grids.
    QPushButton* OnQuery(Action query, const QString& text = "查询");

    // "导出" of the visible page's grid.
    QPushButton* AddExport();
    // "打印" and "打印设计" of the report that `make` builds from what is on the screen.
    void AddPrint(std::function<Report()> make);

    // Tabs appear from the second page on. `content` shows the grid with whatever goes with it (a chart, a
    // detail grid); by default the page is the grid alone. A page without a grid has nothing to export.
    DataGrid* AddPage(const QString& title, DataGrid* grid, QWidget* content = nullptr);
    // The only page, with a grid named "grid".
    DataGrid* AddGrid(Columns columns);
    QTabWidget& Pages() const { return *pages_; }
    DataGrid* VisibleGrid() const { return grids_.value(pages_->currentIndex()); }
    // Restores the grid's saved layout, and gives it a pop-up with "保存表格布局".
    QMenu* AddLayoutMenu(DataGrid* grid, const QString& text = "保存表格布局", const QString& section = {});

private:
    Environment& environment_;
    QWidget* bars_;
    CommandBar* bar_;
    QTabWidget* pages_;
    QList<DataGrid*> grids_;
    DateRangeEdit* dates_ = nullptr;
    QLineEdit* search_ = nullptr;
    Action query_;
};

// From a month ago to today, the usual range of a query when it opens.
DayRange PastMonth(const Environment& environment);

}  // namespace mensaro
