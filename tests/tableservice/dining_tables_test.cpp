/*
 * Checks the setup of dining tables and their categories, first through the rules on both engines,
 * then through the list window on one. The rule tests mix accepted and refused calls and then
 * compare the table codes left behind, so a refused call that wrote something shows up at the end.
 * The window tests follow the order a user must keep: a category is selected before it can be
 * renamed, and a table needs one before it can be saved.
 */
#include "tableservice/tables/dining_tables.h"

#include "support/driver.h"
#include "tableservice/tables/table_categories.h"
#include "tableservice/tables/ui/table_list.h"

namespace mensaro {
namespace {

class DiningTableSetup : public ShopTest {
protected:
    QStringList Codes() { return Texts(All("zy"), "zbianhao"); }

    // Initialised after the base class, so the shop is ready to save the category that these tests
    // put their tables in.
    const TableSetup hall{.zyfl_id = SaveTableCategory(dm, 0, "大厅")};
};
ON_BOTH_ENGINES(DiningTableSetup);

TEST_P(DiningTableSetup, ARunIsAddedWholeOrNotAtAll) {
    AddDiningTableRun(dm, "108", "111", hall);
    AddDiningTableRun(dm, "09", "10", hall);
    AddDiningTableRun(dm, "7", "7", hall);
    // A run that counts downwards is accepted but adds nothing: the codes below hold no 105 to 107
    // and no 112 to 120.
    AddDiningTableRun(dm, "120", "105", hall);
    EXPECT_REFUSED(AddDiningTableRun(dm, "9", "12", hall), "长度相等");
    EXPECT_REFUSED(AddDiningTableRun(dm, "", "12", hall), "请填写起始编号和结束编号");
    EXPECT_REFUSED(AddDiningTableRun(dm, "1000", "1001", hall), "不能超出3个长度");
    // Collides only at its last number, 108, yet 105 to 107 must not stay behind either.
    EXPECT_REFUSED(AddDiningTableRun(dm, "105", "108", hall), "台位编号不能重复");
    // The failure comes in the middle of the run, and the rows already inserted have to be rolled
    // back, so no code starting with 20 is left.
    till.FailAt("insert into zy", 2);
    EXPECT_REFUSED(AddDiningTableRun(dm, "201", "205", hall), "数据库错误");

    EXPECT_EQ(Codes(), QStringList({"108", "109", "110", "111", "09", "10", "7"}));
    // The entry for the run 09 to 10 names the numbers just outside it.
    EXPECT_EQ(All("record")[1].Text("content"), "批量新增房间 08--11");
}

TEST_P(DiningTableSetup, WhatIsInUseStays) {
    const int one = SaveDiningTable(dm, 0, "1", hall);
    const int two = SaveDiningTable(dm, 0, "2", hall);
    // Saving a table under its own code is no duplicate; the code of another table is.
    SaveDiningTable(dm, one, "1", hall);
    EXPECT_REFUSED(SaveDiningTable(dm, one, "2", hall), "台位编号不能重复");
    EXPECT_REFUSED(SaveTableCategory(dm, 0, "大厅"), "该分类已经添加过");
    EXPECT_REFUSED(SaveTableCategory(dm, 0, " 所有台位"), "系统使用关键字");
    EXPECT_REFUSED(DeleteTableCategory(dm, hall.zyfl_id), "该节点下有台位信息");

    // A bill that refers to the table is enough to keep it; table 2 has none and can go.
    db.Insert("xs", {{"zy_id", one}});
    EXPECT_REFUSED(DeleteDiningTable(dm, one), "该台位已经使用过");
    DeleteDiningTable(dm, two);
    EXPECT_EQ(Codes(), QStringList{"1"});
}

class DiningTableList : public WindowTest {};

TEST_F(DiningTableList, BuildsARoomAndRenamesItsCategory) {
    db.Insert("yg", {{"mingcheng", "张小梅"}});
    Open<Tzy_frm>(dm);
    Click("修改分类");
    ExpectMessage("请选择要修改的分类");
    Click("新增分类");
    Type("mingcheng", "包间");
    Click("确定");
    Click("新增");
    Click("确定");
    ExpectMessage("台位类型必须选择");
    Click("取消");

    ClickItem("tree", "01-包间");
    Click("批量新增");
    Type("edtfrom", "201");
    Type("edtto", "203");
    Type("danjia", "30");
    Choose("yg_id", "张小梅");
    Screenshot();
    Click("确定");
    Click("修改分类");
    EXPECT_EQ(Text("mingcheng"), "包间");
    Type("mingcheng", "雅间");
    Click("确定");
    DoubleClickItem("grid", "203");
    Type("mingcheng", "牡丹厅");
    Click("确定");
    EXPECT_THAT(Last("zy"), HasFields(Row{{"zbianhao", "203"},
                                          {"mingcheng", "牡丹厅"},
                                          {"leixing", "雅间"},
                                          {"yg_mingcheng", "张小梅"},
                                          {"danjia", 30},
                                          {"zhekou", 1}}));
    Screenshot();
    Click("删除");
    Answer("是否删除", true);
    // Three tables less the deleted one. Neither of the two left was opened after the renaming, so
    // the new category name reached them through the category.
    EXPECT_EQ(Cells("leixing"), QStringList({"雅间", "雅间"}));
}

TEST_F(DiningTableList, ADiscountFillsTheRowsBelowForThoseWhoMayChangeTables) {
    AddDiningTableRun(dm, "1", "4", {.zyfl_id = SaveTableCategory(dm, 0, "大厅")});
    SetTableDiscounts(dm, {2}, 0.85);
    Open<Tzy_frm>(dm);
    ClickCell("grid", 1, "zhekou");
    // Chosen in the second row, the value also goes to the third and fourth, while the row above
    // keeps 1.
    ChooseMenu("0.85");
    till.Deny({Right::ModifyDiningTable});
    ClickCell("grid", 0, "zhekou");
    // Had this gone through, it would have filled all four rows with 1, so the three values of
    // 0.85 below prove that nothing was written.
    ChooseMenu("1");
    ExpectMessage("您没有操作该功能的权限");
    EXPECT_EQ(Cells("zhekou"), QStringList({"1", "0.85", "0.85", "0.85"}));
}

}  // namespace
}  // namespace mensaro
