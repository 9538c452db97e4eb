#include "core/lookups.h"

namespace mensaro {
namespace {

TYGClass ToEmployee(const Row& row) {
    return {row.Id(), row.Text("mingcheng"), row.Number("ticheng")};
}

template <class Item>
QList<Item> ToItems(const Rows& rows) {
    QList<Item> items;
    for (const Row& row : rows) items << Item{row.Id(), row.Text("mingcheng")};
    return items;
}

}  // namespace

QList<TYGClass> EmployeeChoices(Tdm& dm) {
    QList<TYGClass> employees;
    for (const Row& row : dm.db.OpenQuery("select * from yg where sfsc = 0 order by id"))
        employees << ToEmployee(row);
    return employees;
}

QList<TZYFLClass> TableCategoryChoices(Tdm& dm) {
    return ToItems<TZYFLClass>(dm.db.OpenQuery("select id, mingcheng from zyfl order by id"));
}

QList<TCKClass> WarehouseChoices(Tdm& dm) {
    return ToItems<TCKClass>(dm.db.OpenQuery("select id, mingcheng from ck where sfsc = 0 order by id"));
}

Rows DishCategories(Tdm& dm) {
    return dm.db.OpenQuery("select * from spfl order by id");
}

TYGClass FindEmployee(Tdm& dm, int id) {
    const std::optional<Row> row = dm.db.Find("yg", id);
    return row ? ToEmployee(*row) : TYGClass();
}

bool HasWarehouse(Tdm& dm) {
    return dm.db.Exists("select 1 from ck");
}

}  // namespace mensaro
