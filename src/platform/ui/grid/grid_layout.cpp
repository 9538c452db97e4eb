// The part of DataGrid that sizes its columns, and saves and restores their layout.
#include <QHeaderView>
#include <QScopedValueRollback>

#include "platform/ui/data_grid.h"

namespace mensaro {
namespace {

constexpr int kLinesMeasured = 60;
constexpr int kPadding = 16;
constexpr int kWidestColumn = 280;
constexpr char kSortKey[] = "sortedBy";

}  // namespace

void DataGrid::MeasureColumns() {
    if (sized_by_user_) return;
    const QFontMetrics metrics = view_->fontMetrics();
    const int step = model_->rowCount() / kLinesMeasured + 1;
    natural_widths_.clear();
    for (int section = 0; section < AllColumns().size(); ++section) {
        const Column& column = AllColumns()[section];
        const Value& total = model_->Totals()[section];
        int width = std::max(
            metrics.horizontalAdvance(column.title.section('|', -1)),
            metrics.horizontalAdvance(total.IsNumber() ? column.Format(total) : total.Text()) * 11 / 10);
        for (int line = 0; line < model_->rowCount(); line += step) {
            width = std::max(width,
                             metrics.horizontalAdvance(column.Format(column.ValueIn(model_->RowAt(line)))));
        }
        natural_widths_ << std::min(width + kPadding, kWidestColumn);
    }
    FitColumns();
}

// Columns are as wide as their contents, and share the room that is left.
void DataGrid::FitColumns() {
    if (sized_by_user_) return;
    const QScopedValueRollback arranging(arranging_, true);
    int needed = 0;
    for (int section = 0; section < natural_widths_.size(); ++section) {
        if (!view_->isColumnHidden(section)) needed += natural_widths_[section];
    }
    int room = std::max(view_->viewport()->width(), needed);
    for (int section = 0; section < natural_widths_.size(); ++section) {
        if (view_->isColumnHidden(section)) continue;
        const int width = natural_widths_[section] * room / needed;
        view_->setColumnWidth(section, width);
        room -= width;
        needed -= natural_widths_[section];
    }
}

// Each column is saved as field=position,width,visible. The width is 0 while it still follows the contents.
void DataGrid::SaveLayout(IniFile& layouts, const QString& section) const {
    const QHeaderView* header = view_->horizontalHeader();
    Row layout;
    for (int column = 0; column < AllColumns().size(); ++column) {
        layout.Set(AllColumns()[column].field, QString("%1,%2,%3")
                                                   .arg(header->visualIndex(column))
                                                   .arg(sized_by_user_ ? header->sectionSize(column) : 0)
                                                   .arg(!header->isSectionHidden(column)));
    }
    const QString sorted_by = AllColumns().value(header->sortIndicatorSection()).field;
    layout.Set(kSortKey, header->sortIndicatorOrder() == Qt::DescendingOrder ? "-" + sorted_by : sorted_by);
    layouts.ReplaceSection(section, layout);
}

void DataGrid::SetupGrid(const IniFile& layouts, const QString& section) {
    const QScopedValueRollback arranging(arranging_, true);
    QHeaderView* header = view_->horizontalHeader();
    const QString sorted_by = layouts.ReadString(section, kSortKey);
    QMultiMap<int, int> columns_by_position;
    for (int column = 0; column < AllColumns().size(); ++column) {
        const QString& field = AllColumns()[column].field;
        const QStringList saved = layouts.ReadString(section, field).split(',');
        if (saved.size() != 3) continue;
        columns_by_position.insert(saved[0].toInt(), column);
        if (const int width = saved[1].toInt(); width > 0) {
            sized_by_user_ = true;
            header->resizeSection(column, std::clamp(width, header->minimumSectionSize(), 2000));
        }
        header->setSectionHidden(column, saved[2] == "0");
        if (sorted_by == field) header->setSortIndicator(column, Qt::AscendingOrder);
        if (sorted_by == "-" + field) header->setSortIndicator(column, Qt::DescendingOrder);
    }
    int position = 0;
    for (const int column : columns_by_position) header->moveSection(header->visualIndex(column), position++);
}

}  // namespace mensaro
