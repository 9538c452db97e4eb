// Tills as processes of their own, which are killed or trade side by side, and a server that stops or
// freezes.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>

#include <iostream>

#include "support/shop.h"
#include "system/books.h"
#include "system/trader.h"

namespace mensaro {
namespace {

using testing::IsEmpty;

constexpr char kOrders[] = "MENSARO_TILL_ORDERS";
constexpr int kPatienceMs = 120'000;
constexpr char kLost[] = "与数据库服务器的连接已经断开";

// How many rows have ever been written for lines, payments, members' money and lots.
int RowsWritten(Database& db) {
    return db.NextId("xsc") + db.NextId("gscc") + db.NextId("hychongmoney") + db.NextId("kc");
}

// This test program, started again as a till. It waits for a line of input, trades, and prints RowsWritten
// after each deal that went through.
class TillProcess : public QProcess {
public:
    TillProcess(const DatabaseAddress& shop, int seed, int deals) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kOrders,
                           QString("%1\n%2\n%3\n%4").arg(seed).arg(deals).arg(shop.port).arg(shop.name));
        environment.insert("TMPDIR", litter_.path());
        environment.remove("GTEST_OUTPUT");
        setProcessEnvironment(environment);
        setProcessChannelMode(ForwardedErrorChannel);
        start(QCoreApplication::applicationFilePath(), {"--gtest_brief=1"});
    }

    ~TillProcess() override { Kill(); }

    void AwaitLine() {
        while (!canReadLine()) {
            if (!waitForReadyRead(kPatienceMs)) throw Error("The till has stopped or hangs");
        }
    }

    void AwaitStart() {
        AwaitLine();
        readLine();
    }

    void Go() {
        write("\n");
        waitForBytesWritten();
    }

    void Kill() {
        kill();
        waitForFinished();
    }

    QByteArrayList Reports() { return readAll().trimmed().split('\n'); }

private:
    QTemporaryDir litter_;  // what a killed process leaves behind
};

// In a TillProcess this takes the place of the tests.
class TillMain : public testing::Environment {
    void SetUp() override {
        if (!qEnvironmentVariableIsSet(kOrders)) return;
        const QString fault = Thrown([] { Trade(qEnvironmentVariable(kOrders).split('\n')); });
        std::cerr << fault.toStdString() << std::endl;
        std::_Exit(EXIT_FAILURE);
    }

    [[noreturn]] static void Trade(const QStringList& orders) {
        const bool sqlite = QDir::isAbsolutePath(orders[3]);
        QDateTime now = ParseDateTime(u"2026-03-18 12:30:00");
        Till till({sqlite ? Engine::Sqlite : Engine::Postgres, orders[3], "127.0.0.1", orders[2].toInt(),
                   "mensaro", "mensaro"},
                  now);
        if (sqlite)
            till.dm.db.Open(till.dm.db.Address());  // with durable commits, which a test's till does without
        Trader trader(till.dm, now, orders[0].toInt());
        std::cout << "ready" << std::endl;
        std::cin.get();
        for (int left = orders[1].toInt(); left > 0; --left) {
            if (trader.Trade()) std::cout << RowsWritten(till.dm.db) << std::endl;
        }
        std::_Exit(EXIT_SUCCESS);
    }
};

[[maybe_unused]] const auto* const kTillMain = testing::AddGlobalTestEnvironment(new TillMain);

TEST(NothingIsLost, WhenATillIsKilledAtRandomMoments) {
    constexpr int kLongestLifeMicroseconds = 60'000;
    constexpr int kMoreDealsThanItLives = 100'000;
    Shop shop;
    Trader::FurnishShop(shop.dm);
    const DatabaseAddress address = shop.db.Address();
    QRandomGenerator dice(RunSeed());
    for (int kill = 1; kill <= RunLength("MENSARO_KILLS", 8); ++kill) {
        SCOPED_TRACE(kill);
        shop.db.Close();  // so that the next to open the file has to recover it
        TillProcess till(address, dice.bounded(INT_MAX), kMoreDealsThanItLives);
        till.AwaitStart();
        till.Go();
        till.AwaitLine();
        QThread::usleep(dice.bounded(kLongestLifeMicroseconds));
        till.Kill();
        ASSERT_EQ(till.exitStatus(), QProcess::CrashExit) << "it stopped by itself";

        shop.db.Open(address);
        ASSERT_GE(RowsWritten(shop.db), till.Reports().last().toInt());
        ASSERT_EQ(shop.db.Scalar("pragma integrity_check").Text(), "ok");
        ASSERT_THAT(CheckBooks(shop.db), IsEmpty());
    }
}

TEST(NothingIsLost, WhenEightTillsTradeAtOnce) {
    constexpr int kTills = 8;
    constexpr int kAuditPauseMs = 1000;
    const int deals = RunLength("MENSARO_DEALS", 800) / kTills;
    Shop shop(Engine::Postgres);
    Trader::FurnishShop(shop.dm);
    std::list<TillProcess> tills;
    for (int i = 0; i < kTills; ++i) tills.emplace_back(shop.db.Address(), RunSeed() * kTills + i, deals);
    for (TillProcess& till : tills) till.AwaitStart();
    for (TillProcess& till : tills) till.Go();

    qsizetype booked = 0;
    for (TillProcess& till : tills) {
        while (!till.waitForFinished(kAuditPauseMs) && till.state() == QProcess::Running) {
            ASSERT_THAT(CheckBooks(shop.db), IsEmpty());
            for (TillProcess& other : tills) other.waitForReadyRead(0);  // a full pipe would stop it
        }
        EXPECT_EQ(till.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(till.exitCode(), EXIT_SUCCESS);
        booked += till.Reports().size();
    }
    EXPECT_THAT(CheckBooks(shop.db), IsEmpty());
    EXPECT_GT(booked, deals * kTills / 3);
    RecordProperty("booked", booked);
}

// A server that no other test uses.
class OwnServer {
public:
    OwnServer() {
        script_.start(SourcePath("scripts/with-postgres"), {});
        address = {Engine::Postgres, "shop", "127.0.0.1", Answer().toInt(), "mensaro", "mensaro"};
        const Database created(address, Database::IfMissing::Create);
    }

    ~OwnServer() {
        script_.closeWriteChannel();
        script_.waitForFinished();
    }

    void Tell(const QByteArray& order) {
        script_.write(order + '\n');
        Answer();
    }

    DatabaseAddress address;

private:
    QByteArray Answer() {
        if (!script_.waitForReadyRead(kPatienceMs))
            throw Error("The server does not answer: " + script_.readAllStandardError());
        return script_.readLine().trimmed();
    }

    QProcess script_;
};

TEST(NothingIsLost, WhenTheServerStopsInMidService) {
    constexpr int kLongestWaitMs = 10'000;
    constexpr int kMostStatements = 1000;
    OwnServer server;
    QDateTime now = ParseDateTime(u"2026-03-18 12:30:00");
    Till till(server.address, now);
    Database& db = till.dm.db;
    Trader::FurnishShop(till.dm);
    Trader trader(till.dm, now, RunSeed());

    // The statement that finds the server gone, and the way in which it went.
    const std::pair<QString, QByteArray> stops[] = {
        {"commit", "immediate"}, {"insert into kclist", "fast"}, {"begin", "fast"}, {"select", "immediate"}};
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.first.toStdString());
        QElapsedTimer stopped;
        db.Observe([&, skip = trader.Between(1, kMostStatements)](const QString& sql) mutable {
            if (--skip > 0 || stopped.isValid() || !sql.contains(stop.first)) return;
            server.Tell(stop.second);
            stopped.start();
        });
        int reported = 0;
        const auto trade_on = [&] {
            for (;;) {
                trader.Trade();
                reported = RowsWritten(db);
            }
        };
        EXPECT_REFUSED(trade_on(), kLost);
        EXPECT_REFUSED(trader.Trade(), kLost);
        EXPECT_REFUSED(Transaction(db).Commit(), kLost);
        ASSERT_TRUE(stopped.isValid());
        EXPECT_LT(stopped.elapsed(), kLongestWaitMs);

        db.Observe({});
        server.Tell("start");
        db.Open(server.address);
        EXPECT_GE(RowsWritten(db), reported);
        ASSERT_THAT(CheckBooks(db), IsEmpty());
    }
}

// A server whose machine still acknowledges every packet but whose processes no longer run: the backend of
// the till's connection alone, or with the postmaster, which then takes no new connection either.
TEST(NothingIsLost, WhenTheServerFreezesInMidService) {
    constexpr int kDeadlineMs = 2000;
    constexpr int kSlackMs = 3000;
    constexpr int kLongestConnectMs = 15'000;
    constexpr int kMostStatements = 1000;
    constexpr int kDealsWhilePostmasterFreezes = 20;
    qputenv("MENSARO_STATEMENT_DEADLINE_MS", QByteArray::number(kDeadlineMs));
    const auto restore = qScopeGuard([] { qunsetenv("MENSARO_STATEMENT_DEADLINE_MS"); });
    OwnServer server;
    QDateTime now = ParseDateTime(u"2026-03-18 12:30:00");
    Till till(server.address, now);
    Database& db = till.dm.db;
    Trader::FurnishShop(till.dm);
    Trader trader(till.dm, now, RunSeed());

    // The statement that waits for the frozen backend, and whether the postmaster freezes with it.
    const std::pair<QString, bool> freezes[] = {
        {"commit", false}, {"insert into xsc", true}, {"begin", false}, {"select", true}};
    for (const auto& [statement, postmaster_too] : freezes) {
        SCOPED_TRACE(statement.toStdString() + (postmaster_too ? ", postmaster too" : ""));
        const QByteArray backend = db.Scalar("select pg_backend_pid()").Text().toUtf8();
        QElapsedTimer frozen;
        db.Observe([&, skip = trader.Between(1, kMostStatements)](const QString& sql) mutable {
            if (--skip > 0 || frozen.isValid() || !sql.contains(statement)) return;
            if (postmaster_too) server.Tell("freeze");
            server.Tell("freeze " + backend);
            frozen.start();
        });
        int reported = 0;
        const auto trade_on = [&] {
            for (;;) {
                trader.Trade();
                reported = RowsWritten(db);
            }
        };
        EXPECT_REFUSED(trade_on(), kLost);
        ASSERT_TRUE(frozen.isValid());
        EXPECT_GE(frozen.elapsed(), kDeadlineMs);
        EXPECT_LT(frozen.elapsed(), kDeadlineMs + kSlackMs);
        QElapsedTimer after;
        after.start();
        EXPECT_REFUSED(trader.Trade(), kLost);
        EXPECT_REFUSED(Transaction(db).Commit(), kLost);
        EXPECT_LT(after.elapsed(), kSlackMs) << "a lost connection is not waited for again";
        db.Observe({});

        if (postmaster_too) {
            QElapsedTimer connecting;
            connecting.start();
            EXPECT_THROW(db.Open(server.address), DatabaseError);
            EXPECT_LT(connecting.elapsed(), kLongestConnectMs);
            server.Tell("thaw");
        }
        server.Tell("thaw " + backend);
        db.Open(server.address);
        EXPECT_GE(RowsWritten(db), reported);
        ASSERT_THAT(CheckBooks(db), IsEmpty());
    }

    // A frozen postmaster alone leaves the till's connection as it was, and makes a new one give up, also
    // where the start would create a missing shop.
    server.Tell("freeze");
    EXPECT_NO_THROW(for (int deal = 0; deal < kDealsWhilePostmasterFreezes; ++deal) trader.Trade());
    QElapsedTimer connecting;
    connecting.start();
    EXPECT_THROW((Database{server.address, Database::IfMissing::Create}), DatabaseError);
    EXPECT_LT(connecting.elapsed(), kLongestConnectMs);
    server.Tell("thaw");
    EXPECT_THAT(CheckBooks(db), IsEmpty());
}

}  // namespace
}  // namespace mensaro
