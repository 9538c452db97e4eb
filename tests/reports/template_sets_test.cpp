/*
 * Applies sets of report templates, through the dialog and by direct call, and reads the template
 * files back to see which set each came from. The fixture first generates the stock sets with a
 * script, since the tests choose among them by name. A successful change archives the replaced
 * templates and can save the result as a new set; a refused one must leave templates and
 * remembered choice alone.
 */
#include "reports/templates/template_sets.h"

#include <QProcess>

#include "platform/files/split_zip.h"
#include "platform/report/report_template.h"
#include "reports/templates/ui/template_set_dialog.h"
#include "support/driver.h"

namespace mensaro {
namespace {

class TemplateSets : public WindowTest {
protected:
    // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor does
    // not allow.
    TemplateSets() { EXPECT_EQ(QProcess::execute(SourcePath("scripts/make-template-sets"), {dm.Path()}), 0); }

    Paper PaperOf(const QString& name) { return ReportTemplate::Load(dm.TemplatePath(name)).paper; }
};

TEST_F(TemplateSets, EachTemplateComesFromItsOwnSet) {
    const QByteArray before = ReadFile(dm.TemplatePath("结账打印"));
    Open<Trpt_template_frm>(dm);
    Choose("comb3", "58mm小票");
    Choose("comb4", "80mm小票");
    EXPECT_FALSE(Shows("name"));
    SetChecked("save", true);
    Click("确定");
    ExpectMessage("请填写模板报表的名称");
    // The name becomes part of a file name, rpt_<name>.zip, so one with a path in it could lead
    // out of the folder. The dot in "v1.2" below is allowed and must not be cut off as an
    // extension.
    Type("name", "../../本店");
    Click("确定");
    ExpectMessage("不能包含");
    Type("name", "本店 v1.2");
    Screenshot();
    Click("确定");

    EXPECT_EQ(PaperOf("结账打印"), Paper::Roll80);
    EXPECT_EQ(PaperOf("后厨打印"), Paper::Roll58);
    EXPECT_EQ(PaperOf("催菜打印"), Paper::Roll58);
    // The archive, named after the time of the change, holds the template as it was before; the
    // saved set below holds the new one.
    EXPECT_EQ(ReadSplitZip(dm.Path("report/2026_03_18_12_30_00.zip"))["结账打印.fr3"], before);
    EXPECT_EQ(ReadSplitZip(dm.Path("data/rpt_template/rpt_本店 v1.2.zip"))["结账打印.fr3"],
              ReadFile(dm.TemplatePath("结账打印")));

    Open<Trpt_template_frm>(dm);
    EXPECT_EQ(Text("comb1"), "");
    EXPECT_EQ(Text("comb4"), "80mm小票");
    Choose("comb1", "本店 v1.2");
    for (const char* design : {"菜品预览打印设计", "催菜打印设计"}) {
        Click(design);
        EXPECT_NE(TopName(), "rpt_template_frm");
        Press(Qt::Key_Escape);
    }
}

TEST_F(TemplateSets, AnUnreadableSetChangesNothing) {
    WriteFile(dm.Path("data/rpt_template/rpt_损坏.zip"), "no archive");
    WriteSplitZip(dm.Path("data/rpt_template/rpt_不全.zip"), {{"催菜打印.fr3", "text"}});
    // 40 MB of blanks pack into a small file, so the size has to be judged unpacked.
    WriteSplitZip(dm.Path("data/rpt_template/rpt_太大.zip"), {{"结账打印.fr3", QByteArray(40 << 20, ' ')}});
    WriteSplitZip(dm.Path("data/rpt_template/rpt_夹带.zip"), {{"结账打印.fr3", "text"}, {"a.dll", "code"}});
    WriteSplitZip(
        dm.Path("data/rpt_template/rpt_太深.zip"),
        {{"结账打印.fr3", "<!-- report paper=A4 copies=1 -->" + QByteArray("<table><tr><td>").repeated(20)}});
    for (const char* set : {"损坏", "不全", "不存在", "太大", "夹带", "太深"}) {
        // The first set is a good one of 80 mm. Templates still at 58 mm afterwards show that
        // nothing is written until the whole choice has been checked.
        EXPECT_REFUSED(ApplyTemplateSets(dm, {"80mm小票", "", "", set}), set);
        EXPECT_EQ(PaperOf("菜品预览打印"), Paper::Roll58);
        EXPECT_EQ(LastTemplateSetChoice(dm), TemplateSetChoice());
    }
}

}  // namespace
}  // namespace mensaro
