/*
 * Checks the warehouse functions on every engine the suite runs on, then the warehouse list as a
 * cashier works it. The first test goes straight to the database functions and compares the table
 * and the log. The window tests go through adding, a failed save, changing, export and deletion,
 * and then the same commands without the rights to them.
 */
#include "stock/goods/warehouses.h"

#include "platform/files/xls.h"
#include "stock/goods/ui/warehouse_list.h"
#include "support/driver.h"

namespace mensaro {
namespace {

class Warehouses : public ShopTest {};
ON_BOTH_ENGINES(Warehouses);

TEST_P(Warehouses, AreOnlyMarkedAsDeletedAndEveryChangeIsLoggedOnce) {
    const int bar = SaveWarehouse(dm, 0, {{"mingcheng", "吧台"}});
    SaveWarehouse(dm, 0, {{"mingcheng", "主仓库"}});
    SaveWarehouse(dm, bar, {{"mingcheng", "酒水仓"}});
    EXPECT_EQ(Texts(ListWarehouses(dm), "pinyin"), QStringList({"jsc", "zck"}));

    DeleteWarehouse(dm, bar);
    // A second till deletes the warehouse that is already gone; the log below must still show one
    // deletion.
    DeleteWarehouse(AddTill().dm, bar);
    EXPECT_EQ(Texts(ListWarehouses(dm), "mingcheng"), QStringList{"主仓库"});
    // Both rows are still in the table, although the list shows only one.
    EXPECT_EQ(Count("ck"), 2);
    EXPECT_EQ(Texts(All("record"), "content"),
              QStringList({"新增仓库 吧台", "新增仓库 主仓库", "修改仓库 酒水仓", "删除仓库 酒水仓"}));
}

class WarehouseList : public WindowTest {};

TEST_F(WarehouseList, AddsChangesExportsAndDeletes) {
    Open<Tck_frm>(dm);
    Click("新增");
    Click("确定");
    ExpectMessage("仓库名称必须填写");
    Type("mingcheng", "主仓库");
    Press(Qt::Key_Return);
    TypeText("王师傅");
    EXPECT_EQ(Text("pinyin"), "zck");
    Screenshot();

    // The failed insert must leave no log entry behind. The dialog keeps what was typed, so the
    // second click saves it.
    till.FailAt("insert into ck");
    Click("确定");
    ExpectMessage("数据库错误");
    EXPECT_EQ(Count("record"), 0);
    Click("确定");
    EXPECT_EQ(Cells("lianxiren"), QStringList{"王师傅"});

    DoubleClickItem("grid", "主仓库");
    Type("dianhua", "66668888");
    Click("确定");
    Screenshot();
    Click("更多");
    ChooseMenu("导出");
    ChooseFile(dm.Path("仓库.xls"));
    // Row 1 is the second row of the sheet.
    EXPECT_EQ(ReadXls(dm.Path("仓库.xls")).value(1).mid(0, 4),
              Values({"主仓库", "zck", "王师傅", "66668888"}));

    Click("删除");
    Answer("是否删除", true);
    EXPECT_TRUE(Grid().IsEmpty());
}

TEST_F(WarehouseList, ChangingDeletingAndExportingNeedTheirRights) {
    SaveWarehouse(dm, 0, {{"mingcheng", "主仓库"}});
    till.Deny({Right::ModifyWarehouse, Right::DeleteWarehouse, Right::ExportWarehouses});
    Open<Tck_frm>(dm);
    for (const char* command : {"修改", "删除"}) {
        Click(command);
        ExpectMessage("您没有操作该功能的权限");
    }
    OpenPopup("grid");
    ChooseMenu("导出");
    ExpectMessage("您没有操作该功能的权限");
}

}  // namespace
}  // namespace mensaro
