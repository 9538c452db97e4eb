// A tree of categories under one root.
#pragma once

#include <QTreeWidget>

#include "platform/db/row.h"

namespace mensaro {

// The root has the id 0.
class CategoryTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit CategoryTree(const QString& name);

    // The rows have `id`, `mingcheng` and, unless all hang from the root, `pid`. Each is labelled "07-酒水".
    // The current category stays current where it is still there; otherwise the root is.
    void SetCategories(const Rows& rows, const QString& root_text = "全部分类");

    // From the next SetCategories on, the labels are the names alone.
    void HideIds() { show_ids_ = false; }

    int CurrentId() const;
    QString CurrentName() const;  // without the id
    QString CurrentText() const;  // as labelled
    bool CurrentHasChildren() const;
    void SelectId(int id);
    // The current category and all below it, in tree order.
    QList<int> CategoryIdList() const;

    // While on, dropping one category on another signals MoveRequested; the tree itself stays as it is.
    void SetDraggable(bool draggable);
    void SetPopup(QMenu* menu);

signals:
    // Also sent by a click on the current category, but not by SetCategories.
    void CurrentChanged();
    void MoveRequested(int id, int new_parent_id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void AddCategoryChildren(QTreeWidgetItem* parent, const Rows& rows);

    bool show_ids_ = true;
};

// "07-酒水"
QString CategoryLabel(int id, const QString& name);

}  // namespace mensaro
