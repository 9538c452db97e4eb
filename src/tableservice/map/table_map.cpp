/*
 * Keeps the list of shown tables together with the focus, the range anchor and the selection, all
 * three held as ids. Load refreshes the list and repairs the choice, and Choose changes it.
 * Indexes are worked out from the ids on demand, so they hold only until the next Load.
 */
#include "tableservice/map/table_map.h"

namespace mensaro {
namespace {

template <class Field>
int IndexBy(const QList<TZYClass>& tables, Field TZYClass::*field, const Field& value) {
    const auto table = std::ranges::find(tables, value, field);
    return table == tables.end() ? -1 : static_cast<int>(table - tables.begin());
}

}  // namespace

void TableMap::Load(Tdm& dm) {
    tables_ = LoadTables(dm, category, mode);
    selected_ids_.removeIf([this](int id) { return IndexOf(id) < 0; });
    // A vanished focus falls back to the first table, and an emptied selection to the focused one.
    // On an empty map Choose returns at once and the old focus id stays, matching nothing.
    if (FocusIndex() < 0 || selected_ids_.isEmpty()) Choose(std::max(FocusIndex(), 0));
}

void TableMap::Choose(int index, Pick pick) {
    if (index < 0 || index >= tables_.size()) return;
    focus_id_ = tables_[index].id;
    // If the anchor's table is no longer shown, a range pick acts like a single one and sets a new
    // anchor.
    const int anchor = IndexOf(anchor_id_);
    if (pick == Pick::Range && anchor >= 0) {
        // The anchor stays put: from anchor 2, a range to 5 selects 2 to 5, and a following one to
        // 0 selects 0 to 2.
        selected_ids_.clear();
        for (int i = std::min(anchor, index); i <= std::max(anchor, index); ++i)
            selected_ids_ << tables_[i].id;
        return;
    }
    // Only the focus has moved; selection and anchor stay.
    if (pick == Pick::Within && selected_ids_.contains(focus_id_)) return;
    if (pick != Pick::Add) selected_ids_.clear();
    selected_ids_ << focus_id_;
    anchor_id_ = focus_id_;
}

int TableMap::FindTableByCode(const QString& code) const {
    return IndexBy(tables_, &TZYClass::zbianhao, code);
}

std::optional<TZYClass> TableMap::Focused() const {
    const int index = FocusIndex();
    return index < 0 ? std::nullopt : std::optional(tables_[index]);
}

QList<TZYClass> TableMap::SelectedTables() const {
    QList<TZYClass> selected = tables_;
    selected.removeIf([this](const TZYClass& table) { return !IsSelected(table); });
    return selected;
}

int TableMap::IndexOf(int table_id) const {
    return IndexBy(tables_, &TZYClass::id, table_id);
}

}  // namespace mensaro
