#include "platform/ui/grid/grid_parts.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/ui/fields.h"
#include "platform/ui/look.h"

namespace mensaro {
namespace {

constexpr int kLineHeight = 30;

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

GridHeader::GridHeader() : QHeaderView(Qt::Horizontal) {
    setSectionsClickable(true);
    setSectionsMovable(true);
    setMinimumSectionSize(32);
    setSortIndicator(-1, Qt::AscendingOrder);
    setSortIndicatorClearable(true);
}

QString GridHeader::Title(int section) const {
    return model()->headerData(section, Qt::Horizontal).toString();
}

QString GridHeader::UpperTitleAt(int position) const {
    const QString title = Title(logicalIndex(position));
    return title.contains('|') ? title.section('|', 0, 0) : QString();
}

QSize GridHeader::sizeHint() const {
    bool two_levels = false;
    for (int section = 0; section < count(); ++section) two_levels |= Title(section).contains('|');
    return {length(), two_levels ? 2 * kLineHeight - 6 : kLineHeight + 2};
}

void GridHeader::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), colors::kPanel);
    const auto area_of = [this](int position) {
        const int section = logicalIndex(position);
        return QRect(sectionViewportPosition(section), 0, sectionSize(section), height());
    };
    QRect upper_area;
    for (int position = 0; position < count(); ++position) {
        const int section = logicalIndex(position);
        const QString upper = UpperTitleAt(position);
        QRect area = area_of(position);
        if (!upper.isEmpty()) {
            if (!isSectionHidden(section)) upper_area |= area.adjusted(0, 0, 0, -height() / 2);
            if (position + 1 == count() || UpperTitleAt(position + 1) != upper) {
                PaintTitle(painter, std::exchange(upper_area, {}), upper);
            }
            area.setTop(height() - height() / 2);
        }
        const char* mark = section != sortIndicatorSection()            ? ""
                           : sortIndicatorOrder() == Qt::AscendingOrder ? "↑"
                                                                        : "↓";
        PaintTitle(painter, area, Title(section).section('|', -1) + mark);
    }
}

void GridHeader::PaintTitle(QPainter& painter, const QRect& area, const QString& text) const {
    if (area.isEmpty()) return;
    painter.setPen(colors::kLine);
    painter.drawLine(area.topRight(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.setPen(colors::kInk);
    painter.drawText(area, Qt::AlignCenter, fontMetrics().elidedText(text, Qt::ElideRight, area.width()));
}

GridFooter::GridFooter(const QTableView& view, const GridModel& model) : view_(view), model_(model) {
    setFixedHeight(kLineHeight);
}

void GridFooter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colors::kPanel);
    painter.setPen(colors::kLine);
    painter.drawLine(0, 0, width(), 0);
    painter.setPen(colors::kInk);
    painter.setFont(Bold(font()));
    for (int section = 0; section < model_.columnCount(); ++section) {
        const Column& column = model_.AllColumns()[section];
        const Value& total = model_.Totals()[section];
        if (total.IsNull() || view_.isColumnHidden(section)) continue;
        const QRect area(view_.columnViewportPosition(section), 0, view_.columnWidth(section), height());
        painter.drawText(area.adjusted(6, 0, -7, 0),
                         Qt::AlignVCenter | (column.IsNumeric() ? Qt::AlignRight : Qt::AlignLeft),
                         total.IsNumber() ? column.Format(total) : total.Text());
    }
}

void CellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& cell) const {
    QStyledItemDelegate::initStyleOption(option, cell);
    option->features.setFlag(QStyleOptionViewItem::HasCheckIndicator, false);
    if (!(cell.flags() & Qt::ItemIsEditable)) option->state.setFlag(QStyle::State_HasFocus, false);
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& cell) const {
    QStyledItemDelegate::paint(painter, option, cell);
    const QVariant state = cell.data(Qt::CheckStateRole);
    if (!state.isValid()) return;

    const QColor color = option.state & QStyle::State_Selected ? Qt::white : colors::kAccent;
    QRect box(0, 0, 18, 18);
    box.moveCenter(option.rect.center());
    if (cell.flags() & Qt::ItemIsUserCheckable) Icon("box", color).paint(painter, box);
    if (state == Qt::Checked) Icon("check", color).paint(painter, box);
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& cell) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, cell);
    const auto* grid = qobject_cast<const GridModel*>(cell.model());
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit) return editor;
    // A validator that turns "１" into "1" clears the flag that the key had set.
    connect(edit, &QLineEdit::textEdited, edit, [edit] { edit->setModified(true); });
    if (grid && grid->AllColumns()[cell.column()].IsNumeric()) {
        edit->setValidator(new NumberValidator(grid->AllColumns()[cell.column()].shape, edit));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return editor;
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& cell) const {
    // Typed again unchanged, a figure still counts: another till may have changed it meanwhile.
    if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && !edit->isModified()) return;
    QStyledItemDelegate::setModelData(editor, model, cell);
}

bool CellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem&,
                               const QModelIndex& cell) {
    if (!(cell.flags() & Qt::ItemIsUserCheckable)) return false;
    const bool clicked = event->type() == QEvent::MouseButtonRelease &&
                         static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    const bool spaced =
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    if (!clicked && !spaced) return false;
    const bool checked = cell.data(Qt::CheckStateRole) == Qt::Checked;
    return model->setData(cell, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

}  // namespace mensaro
