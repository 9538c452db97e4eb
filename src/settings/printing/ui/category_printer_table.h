// The dish categories, each with drop-down lists of its main and its spare printer.
#pragma once

#include <QTableWidget>

#include "settings/printing/category_printers.h"

namespace mensaro {

// The lists are named after their column and the category's id: "dyj:7", "dyj2:7".
class CategoryPrinterTable : public QTableWidget {
public:
    CategoryPrinterTable(QList<CategoryPrinters> categories, const QStringList& installed);

    const QList<CategoryPrinters>& Categories() const { return categories_; }

private:
    void FillColumn(int column, const QString& name, QString CategoryPrinters::*printer, QStringList choices);

    QList<CategoryPrinters> categories_;
};

}  // namespace mensaro
