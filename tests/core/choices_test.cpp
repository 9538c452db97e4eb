#include "core/ui/choices.h"

#include "support/shop.h"

namespace mensaro {
namespace {

class Choices : public ShopTest {};
ON_BOTH_ENGINES(Choices);

// The employees' box starts on its empty entry; a window chooses its own warehouse and table category.
TEST_P(Choices, OnlyTheEmployeesBoxChoosesByItself) {
    db.Insert("ck", {{"mingcheng", "主仓库"}});
    const int bar = db.Insert("ck", {{"mingcheng", "吧台"}});
    db.Insert("ck", {{"mingcheng", "旧仓库"}, {"sfsc", 1}});
    db.Insert("zyfl", {{"mingcheng", "大厅"}});
    db.Insert("yg", {{"mingcheng", "小王"}});
    ChoiceBox warehouses("cbbck");
    ChoiceBox categories("leixing");
    ChoiceBox employees("cbbyg");
    EXPECT_EQ(FillWarehouseCombo(dm, &warehouses)->count(), 2);
    EXPECT_EQ(warehouses.currentIndex(), -1);
    EXPECT_EQ(FillTableCategoryCombo(dm, &categories)->count(), 1);
    EXPECT_EQ(categories.currentIndex(), -1);
    EXPECT_EQ(FillEmployeeCombo(dm, &employees)->currentIndex(), 0);
    EXPECT_EQ(employees.CurrentId(), 0);

    // Filled again, a box keeps a choice that it still offers.
    warehouses.SelectId(bar);
    EXPECT_EQ(FillWarehouseCombo(dm, &warehouses)->CurrentId(), bar);
    db.Update("ck", bar, {{"sfsc", 1}});
    EXPECT_EQ(FillWarehouseCombo(dm, &warehouses)->currentIndex(), -1);
    EXPECT_EQ(warehouses.ChooseFirstIfNone()->currentText(), "主仓库");
}

}  // namespace
}  // namespace mensaro
