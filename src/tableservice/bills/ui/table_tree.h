// Dining tables under their categories, to choose from.
#pragma once

#include <QTreeWidget>

#include "platform/db/row.h"
#include "platform/ui/guard.h"

namespace mensaro {

// The tree is named "tables".
class TableTree : public QTreeWidget {
public:
    using Caption = std::function<QString(const Row& table)>;

    // `tables` are rows of zy, in the order of their categories.
    TableTree(const Rows& tables, Caption caption);

    // Asks for every table's caption again.
    void Relabel();
    void ExpandCategory(const QString& name);
    // Nothing while a category is current.
    std::optional<Row> CurrentTable() const;
    bool SelectCode(const QString& code);
    // Double click or Enter on a table.
    void OnActivate(std::function<void(const Row& table)> action);

private:
    const Rows tables_;
    const Caption caption_;
    QList<QTreeWidgetItem*> nodes_;  // one for each table
};

// "101(单价：20元  最低消费：200元)"
QString CodeWithCharges(const Row& table);

}  // namespace mensaro
