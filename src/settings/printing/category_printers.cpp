#include "settings/printing/category_printers.h"

namespace mensaro {
namespace {

void AppendChildren(QList<CategoryPrinters>& list, const Rows& all, int parent, int level) {
    for (const Row& row : all) {
        if (row.Int("pid") != parent) continue;
        list << CategoryPrinters{row.Id(),        parent,          level, row.Text("mingcheng"),
                                 row.Text("dyj"), row.Text("dyj2")};
        AppendChildren(list, all, row.Id(), level + 1);
    }
}

}  // namespace

QList<CategoryPrinters> ListCategoryPrinters(Tdm& dm) {
    QList<CategoryPrinters> list;
    AppendChildren(list, dm.db.OpenQuery("select * from spfl where id <> 0 order by id"), 0, 1);
    return list;
}

void SavePrintSettings(Tdm& dm, const QList<CategoryPrinters>& categories, const Txtsz1& before,
                       const Txtsz1& after) {
    Transaction transaction(dm.db);
    for (const CategoryPrinters& category : categories) {
        dm.db.ExecSql("update spfl set dyj = ?, dyj2 = ? where id = ?",
                      {category.dyj, category.dyj2, category.id});
    }
    after.SaveChanges(before, dm.db, dm.ini);
    transaction.Commit();
}

QStringList ReadUnprintedCategories(const Tdm& dm) {
    return dm.ini.ReadString("PrintSet", "HuLueFenLei").split(';', Qt::SkipEmptyParts);
}

void WriteUnprintedCategories(Tdm& dm, const QStringList& names) {
    dm.ini.Write("PrintSet", "HuLueFenLei", names.isEmpty() ? QString() : names.join(';') + ';');
}

}  // namespace mensaro
