/*
 * Builds a tree with categories on top and one node per table below. tables_ and nodes_ run in
 * parallel, and index i in both is how a node leads to its row and a code to its node. Neither
 * list may be reordered alone.
 */
#include "tableservice/bills/ui/table_tree.h"

#include "platform/text/numbers.h"

namespace mensaro {

TableTree::TableTree(const Rows& tables, Caption caption) : tables_(tables), caption_(std::move(caption)) {
    setObjectName("tables");
    setHeaderHidden(true);
    QTreeWidgetItem* category = nullptr;
    for (qsizetype i = 0; i < tables_.size(); ++i) {
        // A category starts wherever zyfl_id differs from the row before, so rows must come
        // grouped: 1, 1, 2 gives two categories, but 1, 2, 1 gives three.
        if (i == 0 || tables_[i].Int("zyfl_id") != tables_[i - 1].Int("zyfl_id")) {
            category = new QTreeWidgetItem(this, {tables_[i].Text("leixing")});
        }
        nodes_ << new QTreeWidgetItem(category, {caption_(tables_[i])});
    }
}

void TableTree::Relabel() {
    for (qsizetype i = 0; i < tables_.size(); ++i) nodes_[i]->setText(0, caption_(tables_[i]));
}

void TableTree::ExpandCategory(const QString& name) {
    for (QTreeWidgetItem* category : findItems(name, Qt::MatchExactly)) category->setExpanded(true);
}

std::optional<Row> TableTree::CurrentTable() const {
    // nodes_ holds table nodes only, so a category or no current item gives -1.
    const qsizetype index = nodes_.indexOf(currentItem());
    return index < 0 ? std::nullopt : std::optional(tables_[index]);
}

bool TableTree::SelectCode(const QString& code) {
    if (CurrentTable() && CurrentTable()->Text("zbianhao") == code) return true;
    // An unknown code has index -1, for which value() returns null where operator[] would be out
    // of range.
    QTreeWidgetItem* node = nodes_.value(Texts(tables_, "zbianhao").indexOf(code));
    if (!node) return false;
    collapseAll();
    node->parent()->setExpanded(true);
    setCurrentItem(node);
    return true;
}

void TableTree::OnActivate(std::function<void(const Row&)> action) {
    const auto with_table = [this, action] {
        if (const std::optional<Row> table = CurrentTable()) action(*table);
    };
    Connect(this, &QTreeWidget::doubleClicked, this, with_table);
    OnEnter(this, with_table);
}

QString CodeWithCharges(const Row& table) {
    return QString("%1(单价：%2元  最低消费：%3元)")
        .arg(table.Text("zbianhao"), FormatNumber(table.Number("danjia")),
             FormatNumber(table.Number("zdxf")));
}

}  // namespace mensaro
