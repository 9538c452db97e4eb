/*
 * Drives a list window's grid and a dialog's number fields with simulated clicks and keys, then
 * compares the cells, totals, exports and refusals that come out. The sample list reads its rows
 * from the fixture, so a test can change them before opening or reloading it. One table of
 * mistyped inputs serves both the dialog and the editable cells, which holds the two to the same
 * rules. The last test opens no window and passes values through single fields.
 */
#include <QHeaderView>

#include "platform/files/xls.h"
#include "platform/ui/fields.h"
#include "platform/ui/form_dialog.h"
#include "platform/ui/list_window.h"
#include "support/driver.h"

namespace mensaro {
namespace {

class SampleList : public ListWindow {
public:
    SampleList(Environment& environment, const Rows& rows, QWidget* parent)
        : ListWindow(environment, "sample", "样例",
                     {TextColumn("name", "名称").Footer("合计："), TimeColumn("riqi", "时间").Count(),
                      NumberColumn("shuliang", "销售|数量", NumberShape::SignedQuantity()).Sum().Editable(),
                      MoneyColumn("jine", "销售|金额").Sum(), CheckColumn("picked", "选择").Editable()},
                     parent) {
        AddGridCommands();
        // Category 123 hangs under 1 through its pid, so picking 热菜 must yield both ids, {1, 123}.
        AddTree()->SetCategories({{{"id", 1}, {"pid", 0}, {"mingcheng", "热菜"}},
                                  {{"id", 2}, {"pid", 0}, {"mingcheng", "酒水"}},
                                  {{"id", 123}, {"pid", 1}, {"mingcheng", "川菜"}}});
        // Throwing before the Set leaves the amount as it was. An accepted quantity of 3.5 makes
        // the amount 35, by the same factor of 10 that Sale uses.
        Grid().OnEdit([](Row& row, const QString&) {
            if (row.Number("shuliang") < 0) throw Refusal("不能是负数");
            row.Set("jine", row.Number("shuliang") * 10);
        });
        // The lambda keeps a reference to the caller's rows, so they must outlive the window; a
        // copy would hide a row removed before Reload.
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
    // Takes a logical column, which stays the same when sections are moved. The click lands 20
    // pixels into the section, so the column must be wider than that.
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

    // A filter that matches nothing shows both rows. Blanks around the text and letter case are
    // ignored, % is an ordinary character, and 2026 matches no row although one has a time in that
    // year, so it shows both as well.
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
    // Sorting by quantity gives 白菜, Cola, 鱼香肉丝, 白酒. The current row moves from first to third and
    // stays current; the filter then hides it, and the first match in this order takes over.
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
    EditCell("grid", 0, "shuliang", "十");  // cannot be typed, so the cell keeps its figure
    EditCell("grid", 0, "shuliang", "");
    ExpectMessage("请输入正确的数字");
    ClickCell("grid", 2, "picked");
    EXPECT_EQ(Cells("picked"), QStringList({"是", "否", "是"}));
    // 100 + 35 + 5: the refused entries and the tick leave the amounts of their rows unchanged.
    EXPECT_EQ(Grid().Total("jine"), 140);

    // The typed 12 sits in an open editor until FinishEditing commits it, which also runs the edit
    // handler: 12 * 10 = 120.
    ClickCell("grid", 2, "shuliang");
    TypeText("12");
    Grid().FinishEditing();
    EXPECT_EQ(Cells("jine"), QStringList({"100.00", "35.00", "120.00"}));
}

TEST_F(Grids, TheSavedLayoutComesBackAndShapesTheExport) {
    Open<SampleList>(dm, rows);
    // moveSection counts by position, so this puts the picked column first; setColumnWidth counts
    // by logical column, so 0 is still the name.
    Grid().View()->horizontalHeader()->moveSection(4, 0);
    Grid().View()->setColumnWidth(0, 222);
    ClickTitle(3);
    Click("更多");
    ChooseMenu("保存表格布局");
    ExpectMessage("列状态保存成功!");
    Press(Qt::Key_Escape);

    Open<SampleList>(dm, rows);
    EXPECT_EQ(Grid().View()->columnWidth(0), 222);
    // An old file under the final name makes the export ask before replacing it. The name chosen
    // below has no extension, so .xls is added before that question.
    WriteFile(dm.Path("out.xls"), "old");
    Click("更多");
    ChooseMenu("导出");
    ChooseFile(dm.Path("out"));
    Answer("是否覆盖", true);
    // The moved column leads, the rows keep the saved order by amount, and the bar in a title
    // becomes a hyphen. The unset time is an empty cell, yet its row is counted in the footer's 3.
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

// The inputs that a cashier who mistypes would give, what each shape below lets them become on the screen,
// and whether that is refused.
struct Mistyped {
    const char* typed;
    const char* as_money;  // what is shown, or nothing when it is refused as empty
    const char* as_signed_money;
    const char* as_guests;  // refused as below 1 where it shows "0."
};
// Keys that a shape does not take are dropped and the rest stays: 12.345 becomes 12.34 without
// rounding, 1e5 turns into 15, and 99999999999 stops at eight digits, or at five for guests. A
// count still takes the point but no digit after it, so 0.005 shows as "0." and reads as zero.
const Mistyped kMistyped[] = {
    {"-1", "1", "-1", "1"},
    {"-0.01", "0.01", "-0.01", "0."},
    {"1e5", "15", "15", "15"},
    {"abc", "", "", ""},
    {"", "", "", ""},
    {"99999999999", "99999999", "99999999", "99999"},
    {"0.005", "0.00", "0.00", "0."},
    {"12.345", "12.34", "12.34", "12."},
    {"1,000", "1000", "1000", "1000"},
    {"１２", "12", "12", "12"},
};

class NumberDialog : public FormDialog {
public:
    explicit NumberDialog(QWidget* parent) : FormDialog("numbers", "数字", parent) {
        Form& form = Fields();
        NumberEdit* amount = form.AddNumber("amount", "金额：", {});
        NumberEdit* change = form.AddNumber("change", "变动：", {}, NumberShape::SignedMoney());
        NumberEdit* guests = form.AddNumber("guests", "人数：", {}, NumberShape::Count().AtLeast(1));
        // The three reads run in this order, and a refusal leaves before the assignment, so taken
        // gets three figures or none. StayOpen lets one dialog serve the whole table.
        OnAccept([=, this] {
            taken = {amount->CheckedNumber("请填写正确的金额"), change->CheckedNumber(),
                     guests->CheckedNumber("请填写正确的人数")};
            StayOpen();
        });
    }

    QList<double> taken;
};

TEST_F(Grids, NumberEditsTakeOnlyWhatTheirShapeAllows) {
    auto& dialog = Open<NumberDialog>();
    // Clears taken first, so an earlier result cannot pass for this one. The shown text decides
    // what is expected: nothing to parse, or guests below 1, means a refusal. So 0.00 is accepted
    // as money while "0." is refused as guests.
    const auto check = [&](const QString& field, int place, const QString& typed, const QString& shown,
                           const char* refusal) {
        dialog.taken.clear();
        Type(field, {});
        TypeText(typed);
        EXPECT_EQ(Text(field), shown) << typed.toStdString();
        Click("确定");
        const std::optional<double> number = ParseNumber(shown);
        if (!number || (field == "guests" && *number < 1)) return ExpectMessage(refusal);
        ASSERT_EQ(dialog.taken.size(), 3) << typed.toStdString();
        EXPECT_EQ(dialog.taken[place], *number) << typed.toStdString();
    };
    // The other two fields must hold valid figures, or their refusal would be met instead of the
    // one checked; hence also the resets to 1 in the loop.
    Type("amount", "1");
    Type("change", "1");
    Type("guests", "1");
    for (const Mistyped& input : kMistyped) {
        const QString typed = QString::fromUtf8(input.typed);
        check("amount", 0, typed, input.as_money, "请填写正确的金额");
        Type("amount", "1");
        check("change", 1, typed, input.as_signed_money, "请输入正确的数字");
        Type("change", "1");
        check("guests", 2, typed, QString::fromUtf8(input.as_guests), "请填写正确的人数");
        Type("guests", "1");
    }

    // A figure set by code is shown whole, and refused when it is read, not cut to what fits.
    auto& amount = Find<NumberEdit>("amount");
    Run([&] { amount.SetNumber(123456789012345.5); });
    EXPECT_EQ(amount.text(), "123456789012345.5");
    EXPECT_EQ(ValueOf(&amount), 123456789012345.5);
    Click("确定");
    ExpectMessage("请填写正确的金额");
    Run([&] { amount.SetNumber(1e308); });
    EXPECT_EQ(amount.text().size(), 309);
    EXPECT_EQ(amount.Parsed(), 1e308);
    Run([&] { amount.SetMoney(-12.5); });
    EXPECT_EQ(amount.Checked(), std::nullopt);
    Run([&] { SetValue(&amount, "１２．５０"); });
    EXPECT_EQ(amount.text(), "12.50");
    EXPECT_EQ(amount.Checked(), 12.5);
}

// An emptied edit that is given a meaning reads as it everywhere a form or a window reads it; without one it
// is refused, and what is typed is checked as ever.
TEST_F(Grids, AnEmptiedNumberEditReadsAsWhatItMeans) {
    Form form;
    NumberEdit* limit = form.AddNumber("limit", "下限：", {});
    NumberEdit* price = form.AddNumber("price", "单价：", {});
    limit->SetEmptyMeans(0);
    price->SetEmptyMeans(38);
    EXPECT_EQ(price->placeholderText(), "38");
    form.CheckNumbers();
    EXPECT_THAT(form.Entered(), HasFields(Row{{"limit", 0}, {"price", 38}}));
    EXPECT_EQ(price->Checked(), 38);
    EXPECT_EQ(price->CheckedNumber("请填写正确的单价"), 38);
    EXPECT_EQ(price->Number(), 38);

    price->setText("12.5");
    EXPECT_EQ(price->CheckedNumber(), 12.5);
    price->setText("-1");  // as set by code: out of shape, whatever an empty one means
    EXPECT_EQ(price->Checked(), std::nullopt);
    EXPECT_REFUSED(form.CheckNumbers({{"price", "请填写正确的单价"}}), "请填写正确的单价");

    // Taking the meaning away clears the hint too, and the same empty edit is refused again. limit
    // still means 0, so the last refusal comes from price.
    price->clear();
    price->SetEmptyMeans(std::nullopt);
    EXPECT_EQ(price->placeholderText(), "");
    EXPECT_REFUSED(price->CheckedNumber("请填写正确的单价"), "请填写正确的单价");
    EXPECT_REFUSED(form.CheckNumbers(), kNumberRefusal);
}

class NumberCells : public ListWindow {
public:
    NumberCells(Environment& environment, QWidget* parent)
        : ListWindow(environment, "cells", "单元格",
                     {TextColumn("mingcheng", "名称"), MoneyColumn("danjia", "单价").Editable(),
                      NumberColumn("rs", "人数", NumberShape::Count().AtLeast(1))
                          .Editable()
                          .RefusedWith("请填写正确的人数"),
                      NumberColumn("xiane", "限额").Editable().MayBeEmpty()},
                     parent) {
        Connect(&Grid(), &DataGrid::Edited, this, [this](int index) { edited << index; });
        ShowRows([] {
            return Rows{{{"id", 1}, {"mingcheng", "鱼香肉丝"}, {"danjia", 28}, {"rs", 4}, {"xiane", 9}}};
        });
    }

    QList<int> edited;
};

TEST_F(Grids, NumberCellsTakeOnlyWhatTheirShapeAllowsAndRefuseTheRest) {
    auto& window = Open<NumberCells>(dm);
    // Hides the driver's EditCell within this test: the old text is deleted by keys and the new
    // one typed into the open cell.
    const auto EditCell = [this](int line, const QString& field, const QString& text) {
        ClickCell("grid", line, field);
        Press(Qt::Key_F2);
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_Delete);
        TypeText(text);
        Press(Qt::Key_Return);
    };
    // The figures last accepted, which a refused entry must leave standing: -1 makes the guests 1,
    // and the "0." from -0.01 is refused and keeps that 1.
    QString price = "28.00";
    QString guests = "4";
    for (const Mistyped& input : kMistyped) {
        const QString typed = QString::fromUtf8(input.typed);
        EditCell(0, "danjia", typed);
        if (const std::optional<double> number = ParseNumber(input.as_money)) {
            price = FormatMoney(*number);
        } else {
            ExpectMessage("请输入正确的数字");
        }
        EditCell(0, "rs", typed);
        const std::optional<double> count = ParseNumber(QString::fromUtf8(input.as_guests));
        if (count && *count >= 1) {
            guests = FormatNumber(*count);
        } else {
            ExpectMessage("请填写正确的人数");
        }
        EXPECT_EQ(Cells("danjia"), QStringList({price})) << input.typed;
        EXPECT_EQ(Cells("rs"), QStringList({guests})) << input.typed;
    }
    // MayBeEmpty stores an emptied cell as null, where the other two editable columns refuse it.
    EditCell(0, "xiane", "");
    EXPECT_TRUE(Grid().AllRows()[0].IsNull("xiane"));
    ClickCell("grid", 0, "danjia");
    Press(Qt::Key_F2);
    TypeText("５");
    Screenshot();
    Press(Qt::Key_Escape);

    // Typing the same figure again is an edit; opening a cell and leaving it untouched is none.
    window.edited.clear();
    EditCell(0, "rs", guests);
    EXPECT_EQ(window.edited, QList({0}));
    ClickCell("grid", 0, "danjia");
    Press(Qt::Key_F2);
    Press(Qt::Key_Return);
    EXPECT_EQ(window.edited, QList({0}));
}

// A field must hand back what was stored even when a user could not have typed it, such as a name
// that is too long.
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
