/*
 * Shows rows in a table with sorting, a quick filter, a footer for totals and a scroll bar below
 * it, and keeps the user's row current while the contents change. The model holds the rows. An
 * index counts in AllRows, a line counts the rows as shown, and LineOf and IndexOf translate
 * between them. SetRows, sorting and QuickFilter go through KeepingCurrent, which mutes
 * CurrentChanged during the change and emits it afterwards.
 */
#include "platform/ui/data_grid.h"

#include <QBoxLayout>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

#include "platform/ui/grid/grid_parts.h"
#include "platform/ui/look.h"
#include "platform/ui/messages.h"

namespace mensaro {
namespace {

// The view's own horizontal bar would sit above the footer; this one stands in for it below.
QScrollBar* MirrorOf(QScrollBar* original) {
    auto* mirror = new QScrollBar(Qt::Horizontal);
    mirror->hide();
    QObject::connect(original, &QScrollBar::rangeChanged, mirror, [=](int least, int most) {
        mirror->setRange(least, most);
        mirror->setPageStep(original->pageStep());
        mirror->setSingleStep(original->singleStep());
        mirror->setVisible(most > least);
    });
    // The two bars set each other, which ends by itself because setValue emits nothing for an
    // unchanged value.
    QObject::connect(original, &QScrollBar::valueChanged, mirror, &QScrollBar::setValue);
    QObject::connect(mirror, &QScrollBar::valueChanged, original, &QScrollBar::setValue);
    return mirror;
}

}  // namespace

DataGrid::DataGrid(const QString& name, Columns columns)
    : model_(new GridModel(this)), view_(new QTableView), footer_(new GridFooter(*view_, *model_)) {
    setObjectName(name);
    setFocusProxy(view_);
    auto* header = new GridHeader;
    view_->setHorizontalHeader(header);
    view_->setModel(model_);
    view_->setItemDelegate(new CellDelegate(this));
    view_->setFrameShape(NoFrame);
    view_->setAlternatingRowColors(true);
    view_->setWordWrap(false);
    view_->setTabKeyNavigation(false);
    view_->setSelectionBehavior(QTableView::SelectRows);
    view_->setSelectionMode(QTableView::SingleSelection);
    view_->setHorizontalScrollMode(QTableView::ScrollPerPixel);
    // Although not shown, the view's bar still holds the range and the position, which the mirror
    // and the footer follow.
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setDefaultSectionSize(29);
    // The viewport's resize events reach eventFilter, which refits the columns.
    view_->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(view_);
    layout->addWidget(footer_);
    layout->addWidget(MirrorOf(view_->horizontalScrollBar()));

    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_, qOverload<>(&QWidget::update));
    connect(model_, &GridModel::dataChanged, footer_, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::sectionMoved, footer_, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::sectionResized, this, [this] {
        // Widths set by the grid itself come while arranging_ is on; only the others count as the
        // user's.
        sized_by_user_ |= !arranging_;
        footer_->update();
    });
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        // Without an id KeepingCurrent stays on the same line, where another row may stand after
        // sorting. The index leads back to the row.
        const int index = CurrentIndex();  // rows without an id are followed too
        KeepingCurrent([&] { model_->sort(column, order); });
        Select(index);
    });
    // Only after setModel, which gives the view a new selection model; a connection to an earlier
    // one would hear nothing.
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!reloading_) emit CurrentChanged();
    });
    connect(model_, &GridModel::Edited, this, &DataGrid::Edited);
    // Queued, because the cell's editor is still closing.
    connect(
        model_, &GridModel::EditRefused, this,
        [this](const QString& reason) { ShowMessage(window(), reason); }, Qt::QueuedConnection);
    SetColumns(std::move(columns));
}

void DataGrid::SetColumns(Columns columns) {
    const QScopedValueRollback arranging(arranging_, true);
    // The sort mark is a column number, which would point at another column once the set is
    // replaced, so it is taken off first.
    view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    model_->SetColumns(std::move(columns));
    for (int section = 0; section < AllColumns().size(); ++section)
        view_->setColumnHidden(section, AllColumns()[section].hidden);
    // The footer shows only when at least one column has a total.
    footer_->setVisible(!std::ranges::all_of(model_->Totals(), &Value::IsNull));
    sized_by_user_ = false;
    MeasureColumns();
}

void DataGrid::KeepingCurrent(const Action& change) {
    const int line = view_->currentIndex().row();
    const Value id = Current().value_or(Row()).Optional("id");
    {
        const QScopedValueRollback reloading(reloading_, true);
        const QScopedValueRollback arranging(arranging_, true);
        change();
        const auto has_id = [&](int at) {
            return at >= 0 && at < model_->rowCount() && model_->RowAt(at).Optional("id") == id;
        };
        int found = id.IsNull() || has_id(line) ? line : 0;
        while (!id.IsNull() && found < model_->rowCount() && !has_id(found)) ++found;
        SelectLine(found < model_->rowCount() ? found : line);
        MeasureColumns();
    }
    footer_->update();
    // Sent after reloading_ is reset, when the grid is complete again, and also for an unchanged
    // id, because the row's contents may be new.
    emit CurrentChanged();
}

void DataGrid::SetRows(Rows rows) {
    KeepingCurrent([&] { model_->SetRows(std::move(rows)); });
}

void DataGrid::Append(Row row) {
    SetRows(AllRows() + Rows{std::move(row)});
    // By index, since sorting may place the new row on a line other than the last.
    Select(AllRows().size() - 1);
}

void DataGrid::Replace(int index, Row row) {
    // Lines are not searched again here, and the signal goes out whichever row was replaced.
    model_->Replace(index, std::move(row));
    emit CurrentChanged();
}

void DataGrid::Remove(int index) {
    // A negative index stands for no row, as CurrentIndex may give it.
    if (index < 0) return;
    Rows rows = AllRows();
    rows.removeAt(index);
    SetRows(std::move(rows));
}

Rows DataGrid::ShownRows() const {
    Rows rows;
    for (int line = 0; line < model_->rowCount(); ++line) rows << model_->RowAt(line);
    return rows;
}

Value DataGrid::Total(const QString& field) const {
    return model_->Totals().value(std::ranges::find(AllColumns(), field, &Column::field) -
                                  AllColumns().begin());
}

int DataGrid::CurrentIndex() const {
    return model_->IndexOf(view_->currentIndex().row());
}

std::optional<Row> DataGrid::Current() const {
    return CurrentIndex() < 0 ? std::nullopt : std::optional(AllRows()[CurrentIndex()]);
}

Rows DataGrid::SelectedRows() const {
    QModelIndexList lines = view_->selectionModel()->selectedRows();
    // The selection model does not promise an order; sorted, the rows come as they are shown.
    std::sort(lines.begin(), lines.end());
    Rows rows;
    for (const QModelIndex& line : lines) rows << model_->RowAt(line.row());
    return rows;
}

void DataGrid::SelectLine(int line) {
    // With rows present, a line outside the range ends at the nearest one, on which SteerFrom and
    // KeepingCurrent rely.
    if (model_->rowCount() == 0) return;
    const int scrolled = view_->horizontalScrollBar()->value();
    // Starting in the first editable cell lets the user type straight away.
    int column = view_->currentIndex().column();
    // When no column is editable, find gives the number of columns, and the remainder makes that
    // column 0: 5 % 5 is 0.
    if (column < 0)
        column = (std::ranges::find(AllColumns(), true, &Column::editable) - AllColumns().begin()) %
                 AllColumns().size();
    view_->selectionModel()->setCurrentIndex(
        model_->index(std::clamp(line, 0, model_->rowCount() - 1), column),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Making a cell current may scroll sideways to show it, so the earlier position is put back.
    view_->horizontalScrollBar()->setValue(scrolled);
}

void DataGrid::Select(int index) {
    if (const int line = model_->LineOf(index); line >= 0) SelectLine(line);
}

// The answer tells whether the id is among all rows, even when Select finds no line for it under
// the filter.
bool DataGrid::SelectId(int id) {
    const auto found = std::ranges::find(AllRows(), id, &Row::Id);
    if (found != AllRows().end()) Select(found - AllRows().begin());
    return found != AllRows().end();
}

void DataGrid::QuickFilter(const QString& text) {
    // Taken before filtering: KeepingCurrent alone would stay near the old line when the current
    // row drops out, and not go to the first match.
    const int index = CurrentIndex();
    KeepingCurrent([&] { model_->SetFilter(text); });
    SelectLine(std::max(model_->LineOf(index), 0));  // the first match, unless the current row is one
}

void DataGrid::SetSortable(bool sortable) {
    view_->horizontalHeader()->setSectionsClickable(sortable);
}

void DataGrid::FinishEditing() {
    // An open cell editor is the index widget of the current cell. Its value is committed before
    // it closes, since closing alone would drop what was typed. The view listens to these signals
    // of its delegate.
    if (QWidget* editor = view_->indexWidget(view_->currentIndex())) {
        emit view_->itemDelegate()->commitData(editor);
        emit view_->itemDelegate()->closeEditor(editor);
    }
}

void DataGrid::OnActivate(Action action) {
    Connect(view_, &QTableView::doubleClicked, this, [action](const QModelIndex& cell) {
        // In a cell that can be edited or ticked, the double click belongs to the cell.
        if (!(cell.flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) action();
    });
    OnEnter(view_, [this, action] {
        // While an editor is open, Enter belongs to it and must not start the action.
        if (Current() && !view_->indexWidget(view_->currentIndex())) action();
    });
}

void DataGrid::SetPopup(QMenu* menu) {
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& position) { menu->popup(view_->viewport()->mapToGlobal(position)); });
}

void DataGrid::SteerFrom(QWidget* edit) {
    // The focus stays in `edit` while the current row moves. Past either end SelectLine stops at
    // the first or last row.
    OnKeyPress(edit, Qt::Key_Up, [this] { SelectLine(view_->currentIndex().row() - 1); });
    OnKeyPress(edit, Qt::Key_Down, [this] { SelectLine(view_->currentIndex().row() + 1); });
}

bool DataGrid::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize) FitColumns();
    // The event is only watched; the viewport must still handle it.
    return false;
}

}  // namespace mensaro
