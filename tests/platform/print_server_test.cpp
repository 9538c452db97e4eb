// The system's print server, as a till meets it: a job counts once the server has taken it, and a server that
// does not answer costs one deadline, not one for each printer.
#include "platform/devices/print_server.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include <future>

#include "platform/report/ui/pages.h"
#include "support/print_queues.h"
#include "support/shop.h"
#include "support/slow_relay.h"

namespace mensaro {
namespace {

using namespace std::chrono_literals;

constexpr auto kDeadline = 1000ms;
const QString kPage = "<p>宫保鸡丁 2 份</p>";

class PrintServerTest : public testing::Test {
protected:
    Printout Ticket() const { return {"后厨打印", Paper::Roll80, 1, kPage}; }
    QByteArray Pdf() const { return Pages(Ticket()).Pdf("后厨打印", 1); }

    // The failure of one job, and how long it took.
    std::pair<QString, qint64> Failure(Printers& printers, const QString& queue) {
        QElapsedTimer clock;
        clock.start();
        const QString said = Thrown([&] { printers.Print(Ticket(), queue); });
        return {said, clock.elapsed()};
    }

    PrintQueues queues;
    QTemporaryDir folder;
    PrintServer server = queues.Server(kDeadline);
    SystemPrinters printers{folder.filePath("print"), server};
};

TEST_F(PrintServerTest, AJobCountsOnceTheServerHasTakenIt) {
    const QString hot = queues.Add("hot");
    const QString cold = queues.Add("cold");
    const PrinterNames listed = printers.Names();
    EXPECT_TRUE(listed.names.contains(hot) && listed.names.contains(cold))
        << listed.names.join(' ').toStdString();
    EXPECT_EQ(listed.names.last(), kPdfPrinter);
    EXPECT_EQ(listed.problem, "");

    EXPECT_GT(server.Submit(hot, "后厨打印", Pdf(), "Custom.80x40mm"), 0);
    printers.Print(Ticket(), hot);
    const QStringList received = queues.Received(hot);
    ASSERT_EQ(received.size(), 2);
    EXPECT_THAT(received[1], Has("宫保鸡丁 2 份"));
    EXPECT_EQ(queues.Received(cold), QStringList());

    // The server keeps a job for a printer that is out of reach, and sends it when it can.
    const QString far = queues.Add("far", "socket://127.0.0.1:9");
    EXPECT_EQ(Thrown([&] { printers.Print(Ticket(), far); }), "nothing thrown");
    queues.Remove(far);
}

TEST_F(PrintServerTest, AQueueThatRefusesOrIsStoppedOrMissingFailsTheJob) {
    const QString hot = queues.Add("hot");
    const QString cold = queues.Add("cold");
    const QString gone = queues.Add("gone");
    queues.Refuse(hot);
    queues.Stop(cold);
    queues.Remove(gone);
    EXPECT_EQ(Failure(printers, hot).first, "打印机暂停接收打印任务：" + hot);
    EXPECT_EQ(Failure(printers, cold).first, "打印机已停止或出现故障：" + cold);
    EXPECT_EQ(Failure(printers, gone).first, "找不到打印机：" + gone);
    EXPECT_REFUSED(server.Submit(hot, "后厨打印", Pdf(), "A4"), "打印机暂停接收打印任务");

    queues.Accept(hot);
    printers.Print(Ticket(), hot);
    EXPECT_EQ(queues.Received(hot).size(), 1);
}

TEST_F(PrintServerTest, ASilentServerCostsOneDeadlineForARoundOfJobs) {
    const QString hot = queues.Add("hot");
    const QString cold = queues.Add("cold");
    queues.Freeze();
    const auto [said, took] = Failure(printers, hot);
    EXPECT_EQ(said, "打印服务没有响应：" + hot);
    EXPECT_GE(took, 900);
    EXPECT_LT(took, 1500);
    // The next printer of the same round fails at once, and so does the list.
    const auto [then_said, then_took] = Failure(printers, cold);
    EXPECT_EQ(then_said, "打印服务没有响应：" + cold);
    EXPECT_LT(then_took, 100);
    const PrinterNames listed = printers.Names();
    EXPECT_EQ(listed.names, QStringList{kPdfPrinter});
    EXPECT_EQ(listed.problem, "打印服务没有响应");
    EXPECT_TRUE(listed.silent);
    EXPECT_EQ(Failure(printers, "").first, "打印服务没有响应：默认打印机");
    EXPECT_THROW(server.List(), PrintServerSilent);

    // Back at the event loop, the till asks again.
    QCoreApplication::processEvents();
    EXPECT_GE(Failure(printers, cold).second, 900);
    queues.Thaw();
    QCoreApplication::processEvents();
    printers.Print(Ticket(), cold);
    EXPECT_EQ(queues.Received(hot).size(), 0);
    EXPECT_EQ(queues.Received(cold).size(), 1);
}

TEST_F(PrintServerTest, WithoutAServerTheDefaultPrinterIsPdf) {
    SystemPrinters printers(folder.filePath("print"),
                            PrintServer(kDeadline, folder.filePath("nobody.socket")));
    const PrinterNames listed = printers.Names();
    EXPECT_EQ(listed.names, QStringList{kPdfPrinter});
    EXPECT_THAT(listed.problem, Has("连接不上打印服务"));
    printers.Print(Ticket(), "");
    EXPECT_EQ(QDir(folder.filePath("print")).entryList({"*.pdf"}).size(), 1);
    EXPECT_EQ(Failure(printers, "hot").first, "连接不上打印服务：hot（打印服务没有运行）");
}

// What the cashier reads says what happened in Chinese, whatever the server or the client library said.
TEST_F(PrintServerTest, EveryFailureIsToldInChinese) {
    const QString hot = queues.Add("hot");
    const QRegularExpression english("[A-Za-z]{2,}");
    const auto told = [&](Printers& on, const QString& queue) {
        QString said = Failure(on, queue).first;
        EXPECT_FALSE(said.remove(queue).contains(english)) << said.toStdString();
        return said;
    };
    queues.Refuse(hot);
    told(printers, hot);
    queues.Remove(hot);
    told(printers, hot);
    SlowRelay relay(queues.Address(), 0ms);
    relay.SwallowAnswersAfter(2000);
    SystemPrinters unanswered(folder.filePath("print"), PrintServer(kDeadline, relay.Address()));
    const QString cold = queues.Add("cold");
    told(unanswered, cold);
    SystemPrinters nobody(folder.filePath("print"), PrintServer(kDeadline, folder.filePath("none")));
    told(nobody, cold);
}

// A server on a slow network answers late, piece by piece: the job is taken and printed once, whatever the
// total, as long as no piece is later than the deadline.
TEST_F(PrintServerTest, ASlowServerTakesEachJobOnce) {
    std::list<SlowRelay> relays;
    std::vector<std::future<QString>> jobs;
    for (const auto delay : {200ms, 500ms, 1000ms, 3000ms}) {
        const QString queue = queues.Add(QString("slow%1").arg(delay.count()));
        const PrintServer slow(kPrintServerDeadline, relays.emplace_back(queues.Address(), delay).Address());
        jobs.push_back(std::async(std::launch::async, [slow, queue, pdf = Pdf()] {
            return Thrown([&] { slow.Submit(queue, "后厨打印", pdf, "Custom.80x40mm"); });
        }));
    }
    for (auto& job : jobs) EXPECT_EQ(job.get(), "nothing thrown");
    for (const auto delay : {200, 500, 1000, 3000}) {
        const QStringList received = queues.Received(QString("slow%1").arg(delay));
        EXPECT_EQ(received.size(), 1) << delay;
        EXPECT_THAT(received.value(0), Has("宫保鸡丁 2 份"));
    }
    for (const SlowRelay& relay : relays) EXPECT_GE(relay.Pieces(), 2) << "the relay held back nothing";
}

// The jobs of a round go side by side; meanwhile the windows paint, and a note says what the till waits for.
TEST_F(PrintServerTest, ARoundCostsItsSlowestJobAndTheWindowsKeepPainting) {
    const QString hot = queues.Add("hot");
    const QString cold = queues.Add("cold");
    const QString pass = queues.Add("pass");
    SlowRelay relay(queues.Address(), 1000ms);
    SystemPrinters slow(folder.filePath("print"), PrintServer(kPrintServerDeadline, relay.Address()));

    QElapsedTimer clock;
    clock.start();
    slow.Print(Ticket(), hot);
    const qint64 one = clock.restart();
    qint64 longest_gap = 0;
    QStringList notes;
    QElapsedTimer since_tick;
    since_tick.start();
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest_gap = std::max(longest_gap, since_tick.restart());
        if (auto* note = QApplication::activeModalWidget()) {
            if (auto* text = note->findChild<QLabel*>("waitingText")) notes << text->text();
        }
    });
    ticks.start(20);
    const QList<PrintOutcome> outcomes =
        slow.PrintEach({{Ticket(), hot}, {Ticket(), cold}, {Ticket(), pass}});
    const qint64 three = clock.elapsed();
    ticks.stop();
    for (const PrintOutcome& outcome : outcomes) EXPECT_EQ(outcome.Reason(), "");
    EXPECT_LT(three, one * 2) << "one job took " << one << " ms";
    // Waiting in the window's thread would stand still for the whole job, some 4 s.
    EXPECT_LT(longest_gap, 2000);
    notes.removeDuplicates();
    EXPECT_EQ(notes, QStringList{"正在发送到打印机：hot、cold、pass……"});
    EXPECT_EQ(queues.Tally("宫保鸡丁"), "hot=2 cold=1 pass=1");
}

// The server had the whole ticket and then said nothing: the kitchen may have it, so the till must say so
// rather than offer to send it again as if it had not arrived.
TEST_F(PrintServerTest, AJobWhoseAnswerNeverCameMayHavePrinted) {
    const QString hot = queues.Add("hot");
    SlowRelay relay(queues.Address(), 0ms);
    relay.SwallowAnswersAfter(2000);
    SystemPrinters frozen(folder.filePath("print"), PrintServer(kDeadline, relay.Address()));
    QElapsedTimer clock;
    clock.start();
    const QList<PrintOutcome> outcomes = frozen.PrintEach({{Ticket(), hot}});
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(outcomes[0].MayHavePrinted());
    EXPECT_EQ(outcomes[0].Reason(), "打印服务收到了整份单据，但没有回答是否收下：" + hot);
    EXPECT_EQ(queues.Received(hot).size(), 1);
}

}  // namespace
}  // namespace mensaro
