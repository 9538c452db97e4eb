#include "settings/printing/ui/unprinted_categories.h"

#include "settings/printing/category_printers.h"

namespace mensaro {
namespace {

QTreeWidgetItem* NewNode(QTreeWidgetItem* parent, const QString& text) {
    auto* node = new QTreeWidgetItem(parent, {text});
    node->setFlags(node->flags() | Qt::ItemIsAutoTristate);
    node->setCheckState(0, Qt::Unchecked);
    return node;
}

}  // namespace

TfrmHuLueFenLei::TfrmHuLueFenLei(Tdm& dm, QWidget* parent)
    : FormDialog("frmHuLueFenLei", "不打印分类设置", parent), tree_(Named("tree", new QTreeWidget)) {
    Add(NewLabel("请选择在后厨总单和传菜总单中不打印的商品分类。"));
    Add(tree_, 1)->setHeaderHidden(true);
    QHash<int, QTreeWidgetItem*> nodes = {{0, NewNode(tree_->invisibleRootItem(), "全部分类")}};
    for (const CategoryPrinters& category : ListCategoryPrinters(dm)) {
        nodes.insert(category.id, NewNode(nodes.value(category.pid), category.mingcheng));
    }
    tree_->expandAll();
    Tick(ReadUnprintedCategories(dm));
    OnAccept([this, &dm] { WriteUnprintedCategories(dm, TickedLeaves()); });
    resize(420, 520);
}

void TfrmHuLueFenLei::Tick(const QStringList& names) {
    for (QTreeWidgetItemIterator node(tree_); *node; ++node) {
        if (names.contains((*node)->text(0))) (*node)->setCheckState(0, Qt::Checked);
    }
}

QStringList TfrmHuLueFenLei::TickedLeaves() const {
    QStringList names;
    for (QTreeWidgetItemIterator node(tree_,
                                      QTreeWidgetItemIterator::Checked | QTreeWidgetItemIterator::NoChildren);
         *node; ++node) {
        if ((*node)->parent()) names << (*node)->text(0);
    }
    return names;
}

}  // namespace mensaro
