// The short lists that windows all over the program offer as choices.
#pragma once

#include "core/tdm.h"

namespace mensaro {

struct TYGClass {
    int id = 0;
    QString mingcheng;
    double ticheng = 0;  // commission rate in percent
};

struct TZYFLClass {
    int id = 0;
    QString mingcheng;
};

struct TCKClass {
    int id = 0;
    QString mingcheng;
};

// Deleted employees and warehouses are left out.
QList<TYGClass> EmployeeChoices(Tdm& dm);
QList<TZYFLClass> TableCategoryChoices(Tdm& dm);
QList<TCKClass> WarehouseChoices(Tdm& dm);
// All columns of spfl.
Rows DishCategories(Tdm& dm);

// Also a deleted one. The id 0, or one that is unknown, gives the empty employee.
TYGClass FindEmployee(Tdm& dm, int id);
// Deleted warehouses count.
bool HasWarehouse(Tdm& dm);

}  // namespace mensaro
