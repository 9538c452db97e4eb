#include <QHeaderView>

#include "platform/files/xls.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_window.h"
#include "support/driver.h"

namespace mensaro {
namespace {

class SampleList : public ListWindow {
public:
    SampleList(Environment& environment, const Rows& rows, QWidget* parent)
        : ListWindow(environment, "sample", "样例",
                     {TextColumn("name", "名称").Footer("合计："), TimeColumn("riqi", "时间").Count(),
                      NumberColumn("shuliang", "销售|数量").Sum().Editable(),
                      MoneyColumn("jine", "销售|金额").Sum(), CheckColumn("picked", "选择").Editable()},
                     parent) {
        AddGridCommands();
        AddTree()->SetCategories({{{"id", 1}, {"pid", 0}, {"mingcheng", "热菜"}},
                                  {{"id", 2}, {"pid", 0}, {"mingcheng", "酒水"}},
                                  {{"id", 123}, {"pid", 1}, {"mingcheng", "川菜"}}});
        Grid().OnEdit([](Row& row, const QString&) {
            if (row.Number("shuliang") < 0) throw Refusal("不能是负数");
            row.Set("jine", row.Number("shuliang") * 10);
        });
        ShowRows([&rows] { return rows; });
    }
};

class Grids : public WindowTest {
protected:
    static Row Sale(int id, const char* name, const Value& time, double quantity) {
        return {{"id", id},
                {"name", name},
                {"riqi", time},
                {"shuliang", quantity},
                {"jine", quantity * 10},
                {"picked", id == 1}};
    }
    void ClickTitle(int column) {
        QHeaderView* header = Grid().View()->horizontalHeader();
        ClickAt(header->viewport(), {header->sectionViewportPosition(column) + 20, header->height() - 5});
    }

    Rows rows = {Sale(1, "鱼香肉丝", now, 10), Sale(2, "Cola <50%>", UnsetTime(), 2),
                 Sale(3, "白菜", now, 0.5)};
};

TEST_F(Grids, SortFilterAndKeepTheCurrentRow) {
    auto& list = Open<SampleList>(dm, rows);
    ClickItem("grid", "Cola <50%>");
    Screenshot();
    ClickTitle(2);
    EXPECT_EQ(Cells("shuliang"), QStringList({"0.5", "2", "10"}));
    rows.removeLast();
    list.Reload();
    EXPECT_EQ(Grid().Current()->Id(), 2);

    for (const auto& [text, count] :
         {std::pair{" cola ", 1}, {"%", 1}, {"no match", 2}, {"2026", 2}, {"  ", 2}}) {
        Grid().QuickFilter(text);
        EXPECT_EQ(Grid().ShownRows().size(), count) << text;
        EXPECT_EQ(Grid().Total("jine"), count == 1 ? 20 : 120);
    }
    ClickItem("tree", "01-热菜");
    EXPECT_EQ(Find<CategoryTree>("tree").CategoryIdList(), QList({1, 123}));
}

TEST_F(Grids, RowsWithoutAnIdStayCurrentAndASearchStartsAtItsFirstMatch) {
    rows << Sale(4, "白酒", now, 20);
    for (Row& row : rows) row = row.Without({"id"});
    Open<SampleList>(dm, rows);
    ClickTitle(2);
    EXPECT_EQ(Grid().Current()->Text("name"), "鱼香肉丝");
    Grid().QuickFilter("白");
    EXPECT_EQ(Grid().Current()->Text("name"), "白菜");
    ClickItem("grid", "白酒");
    Grid().QuickFilter({});
    EXPECT_EQ(Grid().Current()->Text("name"), "白酒");
}

TEST_F(Grids, EditedCellsAreCheckedAndAddedUp) {
    Open<SampleList>(dm, rows);
    EditCell("grid", 1, "shuliang", "3.5");
    EditCell("grid", 0, "shuliang", "-1");
    ExpectMessage("不能是负数");
    EditCell("grid", 0, "shuliang", "十");
    ExpectMessage("请填写正确的数字");
    ClickCell("grid", 2, "picked");
    EXPECT_EQ(Cells("picked"), QStringList({"是", "否", "是"}));
    EXPECT_EQ(Grid().Total("jine"), 140);

    ClickCell("grid", 2, "shuliang");
    TypeText("12");
    Grid().FinishEditing();
    EXPECT_EQ(Cells("jine"), QStringList({"100.00", "35.00", "120.00"}));
}

TEST_F(Grids, TheSavedLayoutComesBackAndShapesTheExport) {
    Open<SampleList>(dm, rows);
    Grid().View()->horizontalHeader()->moveSection(4, 0);
    Grid().View()->setColumnWidth(0, 222);
    ClickTitle(3);
    Click("更多");
    ChooseMenu("保存表格布局");
    ExpectMessage("列状态保存成功!");
    Press(Qt::Key_Escape);

    Open<SampleList>(dm, rows);
    EXPECT_EQ(Grid().View()->columnWidth(0), 222);
    WriteFile(dm.Path("out.xls"), "old");
    Click("更多");
    ChooseMenu("导出");
    ChooseFile(dm.Path("out"));
    Answer("是否覆盖", true);
    EXPECT_EQ(ReadXls(dm.Path("out.xls")), Sheet({{"选择", "名称", "时间", "销售-数量", "销售-金额"},
                                                  {"否", "白菜", now, 0.5, 5},
                                                  {"否", "Cola <50%>", {}, 2, 20},
                                                  {"是", "鱼香肉丝", now, 10, 100},
                                                  {{}, "合计：", "3", 12.5, 125}}));
    Grid().Export(dm.Path("out.txt"));
    Grid().Export(dm.Path("out.htm"));
    EXPECT_THAT(QString(ReadFile(dm.Path("out.txt"))), Has("否\tCola <50%>\t\t2\t20.00\r\n"));
    EXPECT_THAT(QString(ReadFile(dm.Path("out.htm"))), Has("<td>Cola &lt;50%&gt;</td>"));
}

TEST(Fields, GiveBackWhatWasStored) {
    const QDate day(2026, 3, 18);
    const std::pair<QWidget*, Value> cases[] = {
        {NewEdit("name", 4), "比能输入的更长的名字"},
        {NewDateEdit("day", day.addDays(9)), day},
        {NewTimeEdit("time", QTime(9, 0)), "03:30:00"},
        {NewDateTimeEdit("moment", day.endOfDay()), QDateTime(day, QTime(3, 30))}};
    for (const auto& [field, stored] : cases) {
        SetValue(field, stored);
        EXPECT_EQ(ValueOf(field), stored);
        delete field;
    }
}

}  // namespace
}  // namespace mensaro
