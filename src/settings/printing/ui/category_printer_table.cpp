#include "settings/printing/ui/category_printer_table.h"

#include <QHeaderView>
#include <QWheelEvent>

#include "platform/ui/fields.h"

namespace mensaro {
namespace {

// Scrolling through the table must not change the printers that pass under the pointer.
class CellChoiceBox : public ChoiceBox {
public:
    using ChoiceBox::ChoiceBox;

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

}  // namespace

CategoryPrinterTable::CategoryPrinterTable(QList<CategoryPrinters> categories, const QStringList& installed)
    : QTableWidget(categories.size(), 3), categories_(std::move(categories)) {
    setObjectName("categories");
    setHorizontalHeaderLabels({"打印机名称", "主打印机", "备用打印机"});
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(34);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    for (int line = 0; line < rowCount(); ++line) {
        const CategoryPrinters& category = categories_[line];
        setItem(line, 0, new QTableWidgetItem(QString(2 * (category.level - 1), ' ') + category.mingcheng));
    }
    FillColumn(1, "dyj", &CategoryPrinters::dyj, installed);
    FillColumn(2, "dyj2", &CategoryPrinters::dyj2, installed);
}

void CategoryPrinterTable::FillColumn(int column, const QString& name, QString CategoryPrinters::*printer,
                                      QStringList choices) {
    // A stored printer may be installed on another till only.
    for (const CategoryPrinters& category : std::as_const(categories_)) choices << category.*printer;
    choices.removeDuplicates();
    choices.removeAll("");
    choices << "";

    for (int line = 0; line < rowCount(); ++line) {
        auto* box = new CellChoiceBox(name + ":" + QString::number(categories_[line].id), choices);
        box->setCurrentIndex(choices.indexOf(categories_[line].*printer));
        connect(box, &QComboBox::currentTextChanged, this,
                [this, line, printer](const QString& chosen) { categories_[line].*printer = chosen; });
        setCellWidget(line, column, box);
    }
}

}  // namespace mensaro
