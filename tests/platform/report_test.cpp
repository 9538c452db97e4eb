/*
 * Prints small HTML templates through the till and reads back the text, page breaks and pictures
 * that reach a recording printer. Most tests save a template under the fixture's report name and
 * then print it, so a newly saved page takes effect at the next print. The designer works on the
 * same file and must agree with what prints. The later tests set bounds: which picture links may
 * be followed, how deep a page may nest, and how much time and memory it may cost.
 */
#include <sys/resource.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>

#include "platform/report/page_nesting.h"
#include "platform/report/report_document.h"
#include "platform/report/report_template.h"
#include "platform/report/ui/designer_window.h"
#include "support/driver.h"
#include "support/print_queues.h"

namespace mensaro {
namespace {

// A trailing ? in a format drops the whole row when the value is 0. The row with [Line] is
// repeated for each record, while COUNT and SUM run over the whole set. The report calls that set
// Lines, so names match whatever their case.
constexpr char kPage[] = R"(<h2>[店名]</h2><p>[Date] [Time] [不认识的]</p>
<table class="list" width="100%" border="1">
<thead><tr><th width="16%">序号</th><th width="54%">菜名</th><th>金额</th></tr></thead>
<tr><td>[Line]</td><td>[lines."name"]</td><td align="right">[lines."jine":0.00]</td></tr>
<tr><td colspan="2">合计 [COUNT(lines)] 项</td><td align="right">[SUM(lines."jine"):0.00]</td></tr>
<tr><td colspan="2">优惠</td><td align="right">[优惠:0.00?]</td></tr>
</table><p>开台 [开台:minute] 首项 [FIRST(lines."jine")]</p>)";

QByteArray Picture(int width, int height, const char* format = "PNG", QColor colour = Qt::red) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    QBuffer bytes;
    picture.save(&bytes, format);
    return bytes.data();
}

// The words on both sides show that the page printed even where the picture was left out.
QString PageWith(const QString& link) {
    return QString(R"(<p>图前<img src="%1" width="60" height="30">图后</p>)").arg(link);
}

class Reports : public WindowTest {
protected:
    void Ship(Paper paper) { ReportTemplate{paper, 1, kPage}.Save(dm.TemplatePath("试印")); }
    QString Printed() {
        dm.Print(report, "前台");
        return printers.jobs.last().Text();
    }

    // The shop name holds markup and a placeholder: both must come out as plain text, neither
    // rendered nor filled in again.
    Report report = {"试印",
                     {{"店名", "<b>好味</b>&[优惠]"}, {"优惠", 0}, {"开台", now}},
                     {{"Lines", {{{"name", "米饭"}, {"jine", 2.5}}, {{"name", "茶"}, {"jine", 10}}}}}};
};

TEST_F(Reports, PlaceholdersAreFilledAndValuesStayText) {
    Ship(Paper::A4);
    // The unknown placeholder leaves nothing, the zero discount loses its row, and 2.5 + 10 makes
    // 12.50; without a format the first amount stays 2.5.
    EXPECT_EQ(Printed().simplified(),
              "<b>好味</b>&[优惠] 2026-03-18 12:30:00 序号 菜名 金额 1 米饭 2.50 2 茶 10.00 合计 2 项 12.50 "
              "开台 2026-03-18 12:30 首项 2.5 第1页/共1页");
    report.variables.Set("优惠", 3);
    report.datasets.clear();
    EXPECT_THAT(Printed().simplified(), Has("金额 合计 0 项 0.00 优惠 3.00"));
}

TEST_F(Reports, ARollIsOnePageThatWrapsLongNamesAndA4RepeatsItsTitles) {
    report.datasets["Lines"] << Rows(120, {{"name", "招牌秘制蒜蓉粉丝蒸大连鲜鲍鱼配时令蔬菜"}, {"jine", 88}});
    Ship(Paper::Roll58);
    const QString roll = Printed();
    // The text has one form feed per page. The last character but one of the long name, counted
    // 120 times, shows that the name wrapped and was not cut.
    EXPECT_EQ(roll.count('\f'), 1);
    EXPECT_EQ(roll.count("蔬"), 120);
    EXPECT_EQ(roll.count("88.00"), 120);

    Ship(Paper::A4);
    const QString list = Printed();
    EXPECT_GT(list.count('\f'), 2);
    EXPECT_EQ(list.count("序号 菜名 金额"), list.count('\f'));
    EXPECT_EQ(list.count("88.00"), 120);
    printers.jobs.last().Screenshot();
}

TEST_F(Reports, FailuresNameTheFileOrThePrinter) {
    EXPECT_REFUSED(dm.Print(report, "前台"), "试印.fr3");
    // In turn: an empty file, one without the report line, a paper that is not accepted, and bytes
    // that are not UTF-8.
    for (const char* damaged : {"", "<?xml version=\"1.0\"?>", "<!-- report paper=B5 copies=1 -->",
                                "<!-- report paper=A4 copies=1 -->\xFF\xFE!"}) {
        WriteFile(dm.TemplatePath("试印"), damaged);
        EXPECT_REFUSED(dm.Print(report, "前台"), "试印.fr3");
    }
    Ship(Paper::Roll80);
    const PrintQueues queues;
    EXPECT_REFUSED(SystemPrinters(dm.Path("pdf"), queues.Server()).Print(dm.Prepare(report), "不存在的"),
                   "找不到打印机：不存在的");
}

TEST_F(Reports, ThePdfPrinterNumbersItsFilesAcrossRunsAndPrintsCopies) {
    Ship(Paper::Roll80);
    Printout printout = dm.Prepare(report);
    // A new SystemPrinters for each print has no counter in memory, so the number 00002 must
    // follow from what is on disk. Two copies go into one file, which doubles its text.
    SystemPrinters(dm.Path("pdf")).Print(printout, kPdfPrinter);
    printout.copies = 2;
    SystemPrinters(dm.Path("pdf")).Print(printout, kPdfPrinter);
    EXPECT_EQ(PdfText(dm.Path("pdf/00001-试印.pdf")).count("米饭"), 1);
    EXPECT_EQ(PdfText(dm.Path("pdf/00002-试印.pdf")).count("米饭"), 2);
}

TEST_F(Reports, TheDesignerEditsPreviewsAndSaves) {
    Ship(Paper::A4);
    const QString before = Printed();
    Open<DesignerWindow>(dm, report);
    Click("保存");
    EXPECT_EQ(Printed(), before);

    Press(Qt::Key_Tab);
    Click("靠左");
    Press(Qt::Key_End, Qt::ControlModifier);
    TypeText("\n欢迎再来");
    DoubleClickItem("placeholders", "[优惠]");
    Click("居中");
    ASSERT_TRUE(Find<QTextEdit>("page").find("名]", QTextDocument::FindBackward));  // half a placeholder
    // Only half of [店名] takes the new size, so its two halves differ in format; the final check
    // for 好味 shows that it is still filled in.
    Choose("size", "20");
    Click("表格");
    // The cursor is in the heading here, so the table command is refused; finding 序号 next puts it
    // in the column to delete.
    ChooseMenu("删除行");
    ExpectMessage("请先把光标放到表格里");
    ASSERT_TRUE(Find<QTextEdit>("page").find("序号"));
    Click("表格");
    ChooseMenu("删除列");
    Screenshot();
    Choose("paper", "80 毫米卷纸");
    Click("预览");
    Screenshot();
    EXPECT_THAT(PrintPreview(printers), Has("欢迎再来0"));
    Press(Qt::Key_Escape);
    Answer("是否保存", true);

    EXPECT_EQ(dm.Prepare(report).paper, Paper::Roll80);
    EXPECT_THAT(Printed(),
                testing::AllOf(Has("好味"), Has("米饭 2.50"), Has("茶 10.00"), testing::Not(Has("序号"))));
}

TEST_F(Reports, PicturesComeOnlyFromTheProgramFolderOrThePageItself) {
    QTemporaryDir elsewhere;
    WriteFile(elsewhere.filePath("outside.png"), Picture(40, 20));
    WriteFile(dm.Path("report/logo.png"), Picture(40, 20));
    WriteFile(dm.Path("data/goodsimg/1.jpg"), Picture(40, 20, "JPEG"));
    // A valid picture with 5 MB of zeros behind it, so its size in bytes is what bars it; the next
    // one is small as a file but 5000 pixels wide, beyond kMostPictureSide.
    WriteFile(dm.Path("report/huge.png"), Picture(40, 20) + QByteArray(5 << 20, '\0'));
    WriteFile(dm.Path("report/wide.png"), Picture(5000, 2));
    QFile::link(elsewhere.filePath("outside.png"), dm.Path("report/link.png"));
    // Reading this to its end would never finish, and opening the pipe below for reading would
    // wait for a writer, so both have to be turned down before they are read.
    QFile::link("/dev/zero", dm.Path("report/zero.png"));
    ASSERT_EQ(QProcess::execute("mkfifo", {dm.Path("report/pipe.png")}), 0);
    const QString svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40")"
                        R"( height="20" fill="red"/></svg>)";

    const struct {
        QString link;
        int pictures;
    } cases[] = {
        {"logo.png", 1},
        {"report/logo.png", 1},  // as templates named them before they counted from report/
        {"../data/goodsimg/1.jpg", 1},
        {"data/goodsimg/1.jpg", 1},
        {"../../logo.png", 0},
        {QUrl::fromLocalFile(dm.Path("data/goodsimg/1.jpg")).toString(), 1},
        {"data:image/png;base64," + Picture(40, 20).toBase64(), 1},
        {QUrl::fromLocalFile(elsewhere.filePath("outside.png")).toString(), 0},
        {elsewhere.filePath("outside.png"), 0},
        {"link.png", 0},
        {"file:///dev/zero", 0},
        {"/dev/zero", 0},
        {"zero.png", 0},
        {"pipe.png", 0},
        {"huge.png", 0},
        {"wide.png", 0},
        {"http://127.0.0.1:9/logo.png", 0},
        {"data:image/svg+xml;base64," + svg.toUtf8().toBase64(), 0},
    };
    // A barred picture costs only itself: the text around it still prints, within 3 seconds, and
    // just the count of pictures changes.
    for (const auto& [link, pictures] : cases) {
        ReportTemplate{Paper::Roll80, 1, PageWith(link)}.Save(dm.TemplatePath("试印"));
        QElapsedTimer clock;
        clock.start();
        EXPECT_THAT(Printed(), Has("图前 图后")) << link.left(80).toStdString();
        EXPECT_LT(clock.elapsed(), 3000) << link.left(80).toStdString();
        EXPECT_EQ(printers.jobs.last().Pictures(), pictures) << link.left(80).toStdString();
    }
}

TEST_F(Reports, TheDesignerShowsAndPreviewsOnlyThePicturesAPrintoutMayShow) {
    QTemporaryDir elsewhere;
    WriteFile(elsewhere.filePath("outside.png"), Picture(40, 20));
    WriteFile(dm.Path("report/logo.png"), Picture(40, 20));
    const QString outside = QUrl::fromLocalFile(elsewhere.filePath("outside.png")).toString();
    ReportTemplate{Paper::Roll80, 1, PageWith("logo.png") + PageWith(outside)}.Save(dm.TemplatePath("试印"));

    Open<DesignerWindow>(dm, report);
    const QTextDocument& page = *Find<QTextEdit>("page").document();
    EXPECT_TRUE(page.resource(QTextDocument::ImageResource, QUrl("logo.png")).isValid());
    EXPECT_FALSE(page.resource(QTextDocument::ImageResource, QUrl(outside)).isValid());
    Click("预览");
    EXPECT_THAT(PrintPreview(printers), Has("图前 图后"));
    EXPECT_EQ(printers.jobs.last().Pictures(), 1);
    Press(Qt::Key_Escape);
}

// The most that this process has taken so far, in MB.
long PeakMegabytes() {
    // Linux gives ru_maxrss in kilobytes, and it never falls, so a test takes the difference of
    // two readings to see how far its own work raised the peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Puts the word at the innermost point, so finding it in print shows that the content there was
// kept. An empty close leaves the elements open.
QString Nested(const QString& open, const QString& close, int depth) {
    return open.repeated(depth) + "深" + close.repeated(depth);
}

TEST_F(Reports, APageNestedTooDeepIsRefusedNamingItsFileAndCostsNoTime) {
    // The cases of many cells differ only in amount: 50 rows of 50 cells make 2500 and are
    // refused, while 40 by 40 make 1600 and print.
    const struct {
        QString page;
        bool prints;
    } cases[] = {
        {Nested("<table><tr><td>", "</td></tr></table>", 20), false},
        {Nested("<table><tr><td>", "", 25), false},
        {Nested("<div>", "</div>", 16000), false},
        {Nested("<span><b>", "</b></span>", 60), false},
        // Many cells cost as much, the more so the deeper they are.
        {"<table>" + Nested("<tr>" + Nested("<td>", "</td>", 50) + "</tr>", "", 50) + "</table>", false},
        {Nested("<table><tr><td>", "</td></tr></table>", 2) + "<table>" +
             Nested("<tr><td>" + Nested("<table><tr><td>", "</td></tr></table>", 2) + "</td></tr>", "", 300) +
             "</table>",
         false},
        {Nested("<table border=\"1\"><tr><td>", "</td></tr></table>", kMostNestedTables), true},
        {"<table>" + Nested("<tr>" + Nested("<td>", "</td>", 40) + "</tr>", "", 40) + "</table>", true},
        {Nested("<div>", "</div>", kMostNestedElements - 4), true},  // html, body and a paragraph around it
        // None of these goes deeper: a new paragraph, row or cell ends the one before.
        {Nested("<p>", "", 500) + Nested("<table><tr><td>", "", 1) + Nested("<tr><td>", "", 500), true},
        {Nested("<br><img src=\"x.png\"><!-- <div> -->", "", 500), true},
    };
    for (const auto& [page, prints] : cases) {
        ReportTemplate{Paper::A4, 1, page}.Save(dm.TemplatePath("试印"));
        QElapsedTimer clock;
        clock.start();
        if (prints) {
            EXPECT_THAT(Printed(), Has("深")) << page.left(80).toStdString();
            // A page that prints must open in the designer too, and one that is refused must be
            // refused by both, naming the template.
            Run([&] { DesignReport(dm, report, nullptr); });
            Press(Qt::Key_Escape);
        } else {
            EXPECT_REFUSED(dm.Print(report, "前台"), "不能使用：" + dm.TemplatePath("试印"));
            EXPECT_REFUSED(DesignReport(dm, report, nullptr), dm.TemplatePath("试印"));
        }
        // A refusal costs nothing; the largest page that passes takes about a second to print and open on an
        // idle machine, and several times that beside other work. Unbounded, the first case takes 18 s.
        EXPECT_LT(clock.elapsed(), prints ? 15'000 : 2000) << page.left(80).toStdString();
    }
}

TEST_F(Reports, APictureIsDecodedOnceHoweverManyNamesItHasAndAPrintoutsPicturesAreBounded) {
    // 4096 by 4096 pixels, 64 MB drawn, 60 KB as a file.
    const QByteArray large = Picture(kMostPictureSide, kMostPictureSide);
    ASSERT_LT(large.size(), 100'000);
    WriteFile(dm.Path("report/large.png"), large);
    WriteFile(dm.Path("report/copy.png"), large);
    QString page;
    // The query and the fragment give one picture 60 names by file and 60 by data link; with the
    // two links after the loop that makes 122.
    for (int i = 1; i <= 60; ++i) {
        page += PageWith(QString("large.png?%1").arg(i));
        page += PageWith(QString("data:image/png;base64,%1#%2").arg(QString(large.toBase64())).arg(i));
    }
    page += PageWith("copy.png") + PageWith("./large.png");
    ReportTemplate{Paper::Roll80, 1, page}.Save(dm.TemplatePath("试印"));
    const long peak = PeakMegabytes();
    QElapsedTimer clock;
    clock.start();
    dm.Print(report, "前台");
    EXPECT_LT(clock.elapsed(), 10'000);
    // Decoding 122 pictures separately would take 122 * 64 = 7808 MB, so staying under 800 shows
    // that they share.
    EXPECT_LT(PeakMegabytes() - peak, 800);
    EXPECT_EQ(printers.jobs.last().Text().count("图前 图后"), 122);
    EXPECT_EQ(printers.jobs.last().Pictures(), 122);

    // Past two of the largest, pictures show nothing, and the page prints.
    WriteFile(dm.Path("report/blue.png"), Picture(kMostPictureSide, kMostPictureSide, "PNG", Qt::blue));
    WriteFile(dm.Path("report/small.png"), Picture(40, 20, "PNG", Qt::green));
    // The first two use up the allowance. The third has the first one's content and costs nothing
    // more, so it shows; the cyan strip and even the small picture do not, which leaves 3 pictures
    // among 5 texts.
    ReportTemplate{
        Paper::Roll80, 1,
        PageWith("large.png") + PageWith("blue.png") + PageWith("large.png#again") +
            PageWith("data:image/png;base64," + Picture(kMostPictureSide, 8, "PNG", Qt::cyan).toBase64()) +
            PageWith("small.png")}
        .Save(dm.TemplatePath("试印"));
    EXPECT_EQ(Printed().count("图前 图后"), 5);
    EXPECT_EQ(printers.jobs.last().Pictures(), 3);
}

}  // namespace
}  // namespace mensaro
