// The system's print server, as a till meets it: a job counts once the server has taken it, and a server that
// does not answer costs one deadline, not one for each printer.
#include "platform/devices/print_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include "platform/report/ui/pages.h"
#include "support/print_queues.h"
#include "support/shop.h"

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
    EXPECT_THAT(Failure(printers, "hot").first, Has("连接不上打印服务：hot"));
}

}  // namespace
}  // namespace mensaro
