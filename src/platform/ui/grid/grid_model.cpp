#include "platform/ui/grid/grid_model.h"

#include <QCollator>

#include <numeric>

#include "platform/error.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"

namespace mensaro {
namespace {

bool Mentions(const Row& row, const QString& text) {
    return std::ranges::any_of(row.AllValues(), [&](const Value& value) {
        return value.IsText() && value.Text().contains(text, Qt::CaseInsensitive) &&
               !LooksLikeDateTime(value.Text());
    });
}

Value FromTyped(const Column& column, const QString& typed) {
    if (!column.IsNumeric()) return typed;
    if (column.may_be_empty && typed.trimmed().isEmpty()) return {};
    return CheckedNumber(typed, column.shape, column.refusal);
}

}  // namespace

void GridModel::SetColumns(Columns columns) {
    beginResetModel();
    columns_ = std::move(columns);
    rows_.clear();
    sort_column_ = -1;
    Rebuild();
    endResetModel();
}

// Throws here what would otherwise be thrown while painting.
void GridModel::CheckFields(const Row& row) const {
    for (const Column& column : columns_) column.ValueIn(row);
}

void GridModel::SetRows(Rows rows) {
    if (!rows.isEmpty()) {
        CheckFields(rows.constFirst());
        CheckFields(rows.constLast());
    }
    beginResetModel();
    rows_ = std::move(rows);
    Rebuild();
    endResetModel();
}

void GridModel::SetFilter(const QString& text) {
    beginResetModel();
    filter_ = text.trimmed();
    Rebuild();
    endResetModel();
}

void GridModel::sort(int column, Qt::SortOrder order) {
    sort_column_ = column;
    sort_order_ = order;
    SetFilter(filter_);
}

void GridModel::Rebuild() {
    shown_.clear();
    for (int index = 0; !filter_.isEmpty() && index < rows_.size(); ++index) {
        if (Mentions(rows_.at(index), filter_)) shown_ << index;
    }
    if (shown_.isEmpty()) {
        shown_.resize(rows_.size());
        std::iota(shown_.begin(), shown_.end(), 0);
    }

    if (sort_column_ >= 0 && sort_column_ < columns_.size()) {
        Values keys;
        for (const Row& row : std::as_const(rows_)) keys << columns_[sort_column_].ValueIn(row);
        const QCollator by_pinyin{QLocale(QLocale::Chinese)};
        std::ranges::stable_sort(shown_, [&](int a, int b) {
            if (sort_order_ == Qt::DescendingOrder) std::swap(a, b);
            const bool texts = keys[a].IsText() && keys[b].IsText();
            return texts ? by_pinyin(keys[a].Text(), keys[b].Text()) : keys[a] < keys[b];
        });
    }
    AddUp();
}

void GridModel::AddUp() {
    totals_.clear();
    for (const Column& column : std::as_const(columns_)) {
        if (column.total == Column::Total::Sum) {
            double sum = 0;
            for (int line = 0; line < shown_.size(); ++line) sum += column.ValueIn(RowAt(line)).Number();
            totals_ << RoundTo(sum, 4);
        } else if (column.total == Column::Total::Count) {
            totals_ << QString::number(shown_.size());
        } else {
            totals_ << (column.footer.isEmpty() ? Value() : column.footer);
        }
    }
}

void GridModel::Replace(int index, Row row) {
    CheckFields(row);
    rows_[index] = std::move(row);
    AddUp();
    if (const int line = LineOf(index); line >= 0) {
        emit dataChanged(createIndex(line, 0), createIndex(line, columnCount() - 1));
    }
}

QVariant GridModel::data(const QModelIndex& cell, int role) const {
    const Column& column = columns_[cell.column()];
    const Row& row = RowAt(cell.row());
    const bool check = column.kind == Column::Kind::Check;
    switch (role) {
        case Qt::DisplayRole:
            return check ? QVariant() : column.Format(column.ValueIn(row));
        case Qt::EditRole:
            return column.ValueIn(row).Text();
        case Qt::CheckStateRole:
            return check ? QVariant(column.ValueIn(row).Flag() ? Qt::Checked : Qt::Unchecked) : QVariant();
        case Qt::TextAlignmentRole:
            return int(Qt::AlignVCenter | (column.IsNumeric() ? Qt::AlignRight : Qt::AlignLeft));
        case Qt::ForegroundRole:
        case Qt::BackgroundRole: {
            const RowColors colors = colors_ ? colors_(row) : RowColors{};
            const QColor color = role == Qt::ForegroundRole ? colors.text : colors.background;
            return color.isValid() ? color : QVariant();
        }
        default:
            return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return columns_.value(section).title;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& cell) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(cell);
    if (!cell.isValid() || !columns_[cell.column()].editable) return flags;
    return flags | (columns_[cell.column()].kind == Column::Kind::Check ? Qt::ItemIsUserCheckable
                                                                        : Qt::ItemIsEditable);
}

bool GridModel::setData(const QModelIndex& cell, const QVariant& typed, int role) {
    const Column& column = columns_.at(cell.column());
    const int index = shown_.at(cell.row());
    // Typing the same text again is an edit too: another till may have changed the row meanwhile.
    try {
        Row row = rows_.at(index);
        row.Set(column.field, role == Qt::CheckStateRole ? Value(typed == Qt::Checked)
                                                         : FromTyped(column, typed.toString()));
        if (editor_) editor_(row, column.field);
        Replace(index, std::move(row));
    } catch (const std::exception& error) {
        emit EditRefused(error.what());
        return false;
    }
    emit Edited(index);
    return true;
}

}  // namespace mensaro
