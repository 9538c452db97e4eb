// Draws a dining table's cell: the shop's picture for its state where data/pic has one, else a card.
#pragma once

#include <QPixmap>

#include "tableservice/map/table_map.h"

namespace mensaro {

class TablePainter {
public:
    static constexpr QSize kCellSize{110, 74};

    // Loads the pictures, once.
    explicit TablePainter(const Tdm& dm);

    // An index past the last table is an empty cell.
    void Paint(QPainter& painter, const QRect& cell, const TableMap& map, int index) const;

    bool show_alias = false;

private:
    bool DrawPicture(QPainter& painter, const QString& name, QPoint corner = {}) const;
    void DrawTexts(QPainter& painter, const TZYClass& table, bool focused) const;
    void DrawMarks(QPainter& painter, const TZYClass& table, int chosen_merge) const;

    QHash<QString, QPixmap> pictures_;
};

}  // namespace mensaro
