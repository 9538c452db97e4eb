// The preview as a cashier meets it: the printer it starts on, what it says of the print server, and its
// pages at every zoom.
#include <QDir>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/report/ui/preview_window.h"
#include "support/driver.h"
#include "support/print_queues.h"

namespace mensaro {
namespace {

using namespace std::chrono_literals;

const QString kNoServerLine = "只能选择 PDF";

// A report of `rows` lines on A4, its titles repeated on every page.
Printout LongReport(int rows) {
    QString html = R"(<h2>营业明细</h2><table class="list" width="100%" border="1">
<thead><tr><th width="12%">序号</th><th width="58%">菜名</th><th>金额</th></tr></thead>)";
    for (int row = 1; row <= rows; ++row)
        html += QString("<tr><td>%1</td><td>宫保鸡丁 %1</td><td align=\"right\">%2.00</td></tr>")
                    .arg(row)
                    .arg(row);
    return {"营业明细", Paper::A4, 1, html + "</table>"};
}

// The memory that the process holds, in MB.
double ResidentMb() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

class Preview : public WindowTest {
protected:
    // The till's printers are those of `server`, and its PDF files go to print/.
    void UseServer(PrintServer server) {
        dm.devices.printers = std::make_shared<SystemPrinters>(dm.Path("print"), std::move(server));
    }
    void Open(const Printout& printout = {"试印", Paper::Roll80, 1, "<p>宫保鸡丁 38.00</p>"}) {
        Driver::Open<PreviewWindow>(dm, printout);
    }
    int PdfFiles() { return int(QDir(dm.Path("print")).entryList({"*.pdf"}).size()); }
    bool SaysNoServer() { return Labels().join('\n').contains(kNoServerLine); }
    // Draws what is in view now, as the screen would.
    void Paint() { Find<QScrollArea>("view").viewport()->repaint(); }
};

TEST_F(Preview, StartsOnTheServersDefaultElseTheTillsOwnPrinterElsePdf) {
    PrintQueues queues;
    for (const char* queue : {"bar", "counter", "kitchen"}) queues.Add(queue);
    UseServer(queues.Server());
    struct Case {
        const char* usual;  // the server's default
        const char* own;    // qiantaiPrint
        const char* starts;
    };
    // Those without a default first: the server keeps one once it has it.
    for (const Case& with :
         {Case{"", "", "PDF"}, Case{"", "counter", "counter"}, Case{"", "gone", "PDF"},
          Case{"", "PDF", "PDF"}, Case{"kitchen", "counter", "kitchen"}, Case{"kitchen", "", "kitchen"}}) {
        SCOPED_TRACE(std::string(with.usual) + "/" + with.own);
        if (*with.usual) queues.SetDefault(with.usual);
        dm.Settings1.qiantaiPrint = with.own;
        Open();
        EXPECT_EQ(Text("printer"), with.starts);
        Click("关闭");
    }

    // One click on 打印 sends it where it started, and nowhere else.
    queues.Remove("kitchen");
    dm.Settings1.qiantaiPrint = "counter";
    Open();
    Click("打印");
    EXPECT_EQ(queues.Tally("宫保鸡丁"), "counter=1");
}

TEST_F(Preview, APrintoutWithoutADialogKeepsItsPrinterAndTheDefaultIsNeverAQueueByName) {
    PrintQueues queues;
    queues.Add("bar");
    queues.Add("kitchen");
    UseServer(queues.Server());
    const Printout ticket = {"后厨打印", Paper::Roll80, 1, "<p>宫保鸡丁 2 份</p>"};
    dm.devices.printers->Print(ticket, "");
    EXPECT_EQ(PdfFiles(), 1);
    dm.Settings1.qiantaiPrint = "bar";  // a printout that names its printer is not moved to the front desk
    dm.devices.printers->Print(ticket, "kitchen");
    EXPECT_EQ(queues.Tally("宫保鸡丁"), "kitchen=1");
    queues.SetDefault("bar");
    dm.devices.printers->Print(ticket, "");
    EXPECT_EQ(queues.Tally("宫保鸡丁"), "bar=1 kitchen=1");
    EXPECT_EQ(PdfFiles(), 1);
}

TEST_F(Preview, WarnsOfAMissingServerOnlyWhereTheTillsPrintersAreOnIt) {
    QTemporaryDir nowhere;
    UseServer(PrintServer(1000ms, nowhere.filePath("nobody.socket")));
    // A new shop: every printer of 打印设置 empty, or PDF.
    Open();
    EXPECT_FALSE(SaysNoServer());
    EXPECT_EQ(Text("printer"), "PDF");
    Click("关闭");
    dm.Settings1.QuanBuDaYinJi = dm.Settings1.qiantaiPrint = "PDF";
    db.Insert("spfl", {{"pid", 0}, {"mingcheng", "热菜"}, {"dyj", "PDF"}, {"dyj2", ""}});
    Open();
    EXPECT_FALSE(SaysNoServer());
    Click("关闭");

    for (const auto& [printer, column] : {std::pair{"counter", "qiantaiPrint"}, {"hot", "dyj2"}}) {
        SCOPED_TRACE(column);
        dm.Settings1.qiantaiPrint = column == QString("qiantaiPrint") ? printer : "PDF";
        if (column == QString("dyj2")) db.ExecSql("update spfl set dyj2 = ?", {printer});
        Open();
        EXPECT_TRUE(SaysNoServer());
        Click("关闭");
    }

    // And where the server is there but does not answer.
    PrintQueues queues;
    queues.Add("hot");
    UseServer(queues.Server(1000ms));
    queues.Freeze();
    Open();
    EXPECT_THAT(Labels().join('\n'), Has("打印服务没有响应，" + kNoServerLine));
    Screenshot("_silent_server");
    Click("关闭");
    queues.Thaw();
}

TEST_F(Preview, ZoomsANinetyPageReportAtOnceWithoutGrowing) {
    const Printout report = LongReport(3760);
    ASSERT_NEAR(Pages(report).Count(), 90, 3);  // as the fonts lay it out
    QElapsedTimer clock;
    clock.start();
    Open(report);
    Paint();
    const qint64 opening = clock.elapsed();
    const double first_view = ResidentMb();
    Screenshot("_long");

    auto& view = Find<QScrollArea>("view");
    qint64 slowest = 0;
    for (int step = 0; step < 8; ++step) {
        clock.restart();
        Click("放大");
        Paint();
        slowest = std::max(slowest, clock.elapsed());
    }
    EXPECT_EQ(dynamic_cast<PreviewWindow&>(*Top()).Zoom(), 4);
    // A step draws what is in view, not all 90 pages: far less than opening, which lays them all out.
    EXPECT_LT(slowest, opening) << "opening took " << opening << " ms";
    EXPECT_LT(ResidentMb() - first_view, 100);
    Screenshot("_zoomed");

    // The last page, scrolled to, is drawn at that zoom too.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    Paint();
    EXPECT_LT(ResidentMb() - first_view, 100);
    for (int step = 0; step < 14; ++step) Click("缩小");
    EXPECT_EQ(dynamic_cast<PreviewWindow&>(*Top()).Zoom(), 0.25);
    Screenshot("_small");
}

}  // namespace
}  // namespace mensaro
