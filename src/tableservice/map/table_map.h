// Which tables the map shows, and which of them are chosen.
#pragma once

#include "tableservice/map/dining_table.h"

namespace mensaro {

// Tables are chosen by id, so a reload never moves the choice to another party. What is handed out are
// copies, which stay what they are when the map reloads during a dialog.
class TableMap {
public:
    enum class Pick {
        Alone,
        Add,     // joins the selection
        Range,   // everything from the anchor on
        Within,  // takes the focus, and keeps a selection that it is part of
    };

    void Load(Tdm& dm);
    void Choose(int index, Pick pick = Pick::Alone);

    const QList<TZYClass>& TableArray() const { return tables_; }
    // The first table with exactly this code, or -1.
    int FindTableByCode(const QString& code) const;

    int FocusIndex() const { return IndexOf(focus_id_); }
    // Nothing only when the map is empty.
    std::optional<TZYClass> Focused() const;
    bool IsSelected(const TZYClass& table) const { return selected_ids_.contains(table.id); }
    // In map order; the focused table is always one of them.
    QList<TZYClass> SelectedTables() const;

    std::optional<QString> category;  // nothing is all tables
    MapMode mode = MapMode::AllTables;

private:
    int IndexOf(int table_id) const;

    QList<TZYClass> tables_;
    int focus_id_ = 0;
    int anchor_id_ = 0;
    QSet<int> selected_ids_;
};

}  // namespace mensaro
