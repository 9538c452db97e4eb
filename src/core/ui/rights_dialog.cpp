/*
 * Shows a user's rights as a tree of two levels and writes the ticks back as one string. The
 * string holds one character per right, at position bianhao - 1. NewNode turns a character into a
 * check state, WithStatesOf does the reverse, and both rely on the string being padded to
 * kRightCount.
 */
#include "core/ui/rights_dialog.h"

#include <QTreeWidget>

namespace mensaro {
namespace {

constexpr int kNumberRole = Qt::UserRole;

QTreeWidgetItem* NewNode(const Row& right, const QString& qxext) {
    auto* node = new QTreeWidgetItem({right.Text("name")});
    // bianhao counts from 1 and the string from 0, so right 5 is read from index 4.
    const QChar state = qxext[right.Int("bianhao") - 1];
    node->setData(0, kNumberRole, right.Int("bianhao"));
    node->setCheckState(0, state == '0' ? Qt::Unchecked : state == '1' ? Qt::Checked : Qt::PartiallyChecked);
    return node;
}

// Works on its own copy of the string, so a position without a node in the tree keeps its stored
// character.
QString WithStatesOf(QTreeWidget* tree, QString qxext) {
    for (QTreeWidgetItemIterator node(tree); *node; ++node) {
        const Qt::CheckState state = (*node)->checkState(0);
        qxext[(*node)->data(0, kNumberRole).toInt() - 1] = state == Qt::Unchecked ? '0'
                                                           : state == Qt::Checked ? '1'
                                                                                  : '2';
    }
    return qxext;
}

}  // namespace

Tpermission_frm::Tpermission_frm(Tdm& dm, const TUser& user, QWidget* parent)
    : FormDialog("permission_frm", "权限", parent) {
    Add(NewLabel(user.name, "heading"));
    auto* tree = Add(Named("tree", new QTreeWidget), 1);
    tree->setHeaderHidden(true);

    // Padding a short string with '0' gives each number that RightsCatalogue can return a valid
    // index, and leaves the added rights unticked.
    const QString qxext = user.qxext.leftJustified(kRightCount, '0');
    const Rows catalogue = RightsCatalogue(dm);
    for (const Row& group : catalogue) {
        // Rows with pbianhao 0 are the groups. The inner loop gathers the rows whose pbianhao is
        // the group's bianhao.
        if (group.Int("pbianhao") != 0) continue;
        QTreeWidgetItem* node = NewNode(group, qxext);
        for (const Row& right : catalogue) {
            if (right.Int("pbianhao") == group.Int("bianhao")) node->addChild(NewNode(right, qxext));
        }
        // From here Qt derives the state of a group from its children: one ticked and one not make
        // it partially checked, which is saved as '2'. A group without children keeps its own
        // state.
        node->setFlags(node->flags() | Qt::ItemIsAutoTristate);
        tree->addTopLevelItem(node);
    }
    // The id and the string are copied, since the action runs after the constructor and its
    // reference to the user are gone.
    OnAccept([=, &dm, id = user.id] { SaveUserRights(dm, id, WithStatesOf(tree, qxext)); });
    resize(420, 600);
}

}  // namespace mensaro
