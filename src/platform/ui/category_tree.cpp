/*
 * Shows categories as a tree under one root and reports which is current and which was dropped on
 * which. SetCategories builds the nodes from flat rows and stores id and name in item roles, from
 * which the other methods read them. A drop does not change the tree: it only emits MoveRequested,
 * and the new order appears when the receiver calls SetCategories again.
 */
#include "platform/ui/category_tree.h"

#include <QDropEvent>
#include <QTimer>

#include "platform/text/strings.h"
#include "platform/ui/look.h"

namespace mensaro {
namespace {

constexpr int kIdRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

// The root carries no id data, so it gives 0, as does no node at all.
int IdOf(const QTreeWidgetItem* node) {
    return node ? node->data(0, kIdRole).toInt() : 0;
}

QList<int> IdsUnder(const QTreeWidgetItem* node) {
    QList<int> ids = {IdOf(node)};
    for (int i = 0; node && i < node->childCount(); ++i) ids << IdsUnder(node->child(i));
    return ids;
}

}  // namespace

QString CategoryLabel(int id, const QString& name) {
    return ZeroPad(id, 2) + "-" + name;
}

CategoryTree::CategoryTree(const QString& name) {
    setObjectName(name);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(16);
    connect(this, &QTreeWidget::currentItemChanged, this, &CategoryTree::CurrentChanged);
}

void CategoryTree::SetCategories(const Rows& rows, const QString& root_text) {
    // Clearing and selecting would otherwise emit CurrentChanged in the middle of the rebuild.
    const QSignalBlocker quiet(this);
    const int current = CurrentId();
    clear();
    auto* root = new QTreeWidgetItem(this, {root_text});
    AddCategoryChildren(root, rows);
    expandAll();
    // The root comes first, so that it stays current when SelectId does not find the earlier id.
    setCurrentItem(root);
    SelectId(current);
}

void CategoryTree::AddCategoryChildren(QTreeWidgetItem* parent, const Rows& rows) {
    for (const Row& row : rows) {
        // A row without `pid` counts as a child of the root. A row with the id 0 is skipped
        // because it would be taken for the root: with `pid` 0 it would become its own child
        // without end.
        if (row.Optional("pid").Int() != IdOf(parent) || row.Id() == 0) continue;
        const QString name = row.Text("mingcheng");
        auto* node = new QTreeWidgetItem(parent, {show_ids_ ? CategoryLabel(row.Id(), name) : name});
        // The id must be set before the recursion, which finds the children by it.
        node->setData(0, kIdRole, row.Id());
        node->setData(0, kNameRole, name);
        AddCategoryChildren(node, rows);
    }
}

int CategoryTree::CurrentId() const {
    return IdOf(currentItem());
}

// Empty for the root, which has no name in this role.
QString CategoryTree::CurrentName() const {
    return currentIndex().data(kNameRole).toString();
}

QString CategoryTree::CurrentText() const {
    return currentIndex().data().toString();
}

bool CategoryTree::CurrentHasChildren() const {
    return currentItem() && currentItem()->childCount() > 0;
}

// An id that is not in the tree leaves the current item as it is.
void CategoryTree::SelectId(int id) {
    for (QTreeWidgetItemIterator node(this); *node; ++node) {
        if (IdOf(*node) == id) return setCurrentItem(*node);
    }
}

QList<int> CategoryTree::CategoryIdList() const {
    return IdsUnder(currentItem());
}

void CategoryTree::SetDraggable(bool draggable) {
    setDragDropMode(draggable ? InternalMove : NoDragDrop);
}

void CategoryTree::SetPopup(QMenu* menu) {
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& position) { menu->popup(viewport()->mapToGlobal(position)); });
}

void CategoryTree::mousePressEvent(QMouseEvent* event) {
    // Read before the base class handles the press, since that may move the current item. A click
    // on another item signals through currentItemChanged instead, so neither case signals twice.
    const bool again = event->button() == Qt::LeftButton && itemAt(event->pos()) == currentItem();
    QTreeWidget::mousePressEvent(event);
    if (again) emit CurrentChanged();
}

void CategoryTree::dropEvent(QDropEvent* event) {
    // After a move the view would delete the dragged item; with this action it stays.
    event->setDropAction(Qt::IgnoreAction);
    const QTreeWidgetItem* target = itemAt(event->position().toPoint());
    // Refused are a drop beside the items, the root itself being dragged, and a drop on the
    // category or one below it, which would close a circle. The ids are copied below because the
    // nodes may be gone when the timer fires.
    if (!target || CurrentId() == 0 || CategoryIdList().contains(IdOf(target))) return;
    // Later, because the receiver rebuilds the tree or shows a message, and the drag is still ending.
    QTimer::singleShot(0, this,
                       [this, id = CurrentId(), parent = IdOf(target)] { emit MoveRequested(id, parent); });
}

}  // namespace mensaro
