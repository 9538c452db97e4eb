/*
 * Adds a heading, a tree beside the pages and pickers for a time span to the query window, and
 * packs the visible rows into a report.
 */
#include "reports/common/ui/statistics_window.h"

#include <QSplitter>

namespace mensaro {

void StatisticsWindow::AddHeading(const QString& text) {
    Bar().AddField({}, NewLabel(text, "heading"));
    Bar().AddStretch();
    BreakBar();
}

CategoryTree* StatisticsWindow::AddTree() {
    auto* tree = new CategoryTree("tree");
    auto* splitter = new QSplitter;
    // The pages must be replaced before the splitter takes them, or the layout would no longer
    // hold them. replaceWidget returns the old layout item, which is ours to delete; the widget
    // itself lives on.
    delete layout()->replaceWidget(&Pages(), splitter);
    splitter->addWidget(tree);
    splitter->addWidget(&Pages());
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({160, 740});
    return tree;
}

void StatisticsWindow::AddTimeSpan(const DayRange& days) {
    const TimeSpan span = TimeSpan::Of(days);
    from_ = Bar().AddField("从：", NewDateEdit("from", days.from));
    from_time_ = Bar().AddField({}, NewTimeEdit("from_time", span.first.time()));
    to_ = Bar().AddField("到：", NewDateEdit("to", days.to));
    to_time_ = Bar().AddField({}, NewTimeEdit("to_time", span.last.time()));
}

Report StatisticsWindow::PageReport(const QString& name, const DayRange& days) const {
    return {
        name, {{"开始日期", days.from}, {"结束日期", days.to}}, {{kMainDataset, VisibleGrid()->ShownRows()}}};
}

}  // namespace mensaro
