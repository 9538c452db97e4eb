/*
 * Checks how staff records are added, renamed and deleted, first through the functions that work
 * on the database, on both engines, and then through the list window. The window test types,
 * clicks and answers as a user would, and reads the grid and the stored row to see the effect.
 */
#include "reports/staff/employees.h"

#include "reports/staff/ui/employee_list.h"
#include "support/driver.h"

namespace mensaro {
namespace {

class Employees : public ShopTest {};
ON_BOTH_ENGINES(Employees);

// Rows of zy hold a copy of the employee's name beside the id. A rename must follow the id, since
// two employees share the name 小王, and a deletion leaves the copy as it is.
TEST_P(Employees, ANewNameReachesTheirTablesOnlyAndDeletingKeepsTheRow) {
    // An id of 0 adds an employee and returns the new id; any other id changes that one.
    const int wang = SaveEmployee(dm, 0, {{"mingcheng", "小王"}, {"leixing", "服务员"}});
    const int namesake = SaveEmployee(dm, 0, {{"mingcheng", "小王"}, {"leixing", "厨师"}});
    SaveEmployee(dm, 0, {{"mingcheng", "小李"}, {"leixing", "服务员"}});
    for (const int id : {wang, namesake}) db.Insert("zy", {{"yg_id", id}, {"yg_mingcheng", "小王"}});

    // The apostrophe would end a text literal in SQL, so it shows that names arrive intact.
    SaveEmployee(dm, wang, {{"mingcheng", "O'Neil"}});
    DeleteEmployee(dm, namesake);

    EXPECT_EQ(Texts(All("zy"), "yg_mingcheng"), QStringList({"O'Neil", "小王"}));
    EXPECT_EQ(Texts(ListEmployees(dm), "mingcheng"), QStringList({"O'Neil", "小李"}));
    // 厨师 was the title of the deleted namesake, and is still offered.
    EXPECT_EQ(JobTitles(dm), QStringList({"服务员", "厨师"}));
}

class EmployeeList : public WindowTest {};

TEST_F(EmployeeList, AddsOneAfterAnotherChangesAndDeletes) {
    Open<Tyg_frm>(dm);
    Click("新增");
    Click("连续添加");
    ExpectMessage("员工姓名必须填写");
    Type("mingcheng", "张小梅");
    Type("leixing", "服务员");
    Type("ticheng", "2.5");
    Screenshot();
    Click("连续添加");
    EXPECT_EQ(Text("mingcheng"), "");
    Type("mingcheng", "李大勇");
    // The insert fails once. The form must stay open with what was typed, so that the second click
    // saves the same employee.
    till.FailAt("insert into yg");
    Click("确定");
    ExpectMessage("增加员工失败。");
    Click("确定");
    EXPECT_EQ(Cells("pinyin"), QStringList({"zxm", "ldy"}));
    EXPECT_EQ(Cells("ticheng"), QStringList({"2.5%", "0.0%"}));
    Screenshot();

    DoubleClickItem("grid", "张小梅");
    // Adding one after another makes no sense while an existing employee is changed.
    EXPECT_FALSE(Find("连续添加").isEnabled());
    Choose("xingbie", "女");
    Click("确定");
    EXPECT_THAT(
        All("yg")[0],
        HasFields(Row{
            {"xingbie", "女"}, {"leixing", "服务员"}, {"ticheng", 2.5}, {"jdrq", "2026-03-18 00:00:00"}}));
    Click("删除");
    Answer("是否删除", true);
    EXPECT_EQ(Cells("mingcheng"), QStringList{"李大勇"});

    // The rights are taken away with the window already open, so each command has to check them
    // when it is clicked.
    till.Deny({Right::ModifyEmployee, Right::DeleteEmployee});
    for (const char* command : {"修改", "删除"}) {
        Click(command);
        ExpectMessage("您没有操作该功能的权限");
    }
}

}  // namespace
}  // namespace mensaro
