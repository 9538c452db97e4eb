// Where each dish category's kitchen tickets go, and which categories stay off the whole-order tickets.
#pragma once

#include "core/tdm.h"

namespace mensaro {

struct CategoryPrinters {
    int id = 0;
    int pid = 0;
    int level = 1;  // 1 for a top category
    QString mingcheng;
    QString dyj;  // empty for none
    QString dyj2;
};

// Depth first: each category is followed by those below it.
QList<CategoryPrinters> ListCategoryPrinters(Tdm& dm);

// Stores the printers together with the settings that differ from `before`, all or none.
void SavePrintSettings(Tdm& dm, const QList<CategoryPrinters>& categories, const Txtsz1& before,
                       const Txtsz1& after);

// By name, as [PrintSet] HuLueFenLei holds them.
QStringList ReadUnprintedCategories(const Tdm& dm);
void WriteUnprintedCategories(Tdm& dm, const QStringList& names);

}  // namespace mensaro
