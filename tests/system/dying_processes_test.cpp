// Tills as processes of their own, which are killed or trade side by side, and a server that stops or
// freezes.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>

#include <iostream>

#include "support/restaurant.h"
#include "support/shop.h"
#include "system/books.h"
#include "system/trader.h"
#include "tableservice/ordering/returns_and_gifts.h"

namespace mensaro {
namespace {

using testing::IsEmpty;

constexpr char kOrders[] = "MENSARO_TILL_ORDERS";
constexpr char kKitchenOrders[] = "MENSARO_TILL_KITCHEN";
constexpr int kPatienceMs = 120'000;
constexpr char kLost[] = "与数据库服务器的连接已经断开";

// How many rows have ever been written for lines, payments, members' money and lots.
int RowsWritten(Database& db) {
    return db.NextId("xsc") + db.NextId("gscc") + db.NextId("hychongmoney") + db.NextId("kc");
}

// Sets off `fault` at one of the next `most` statements, chosen at random among those that contain
// `statement`, and starts `since` then.
void FaultAt(Database& db, Trader& trader, int most, const QString& statement, QElapsedTimer& since,
             std::function<void()> fault) {
    db.Observe([&db, &since, fault, statement, skip = trader.Between(1, most)](const QString& sql) mutable {
        if (--skip > 0 || since.isValid() || !sql.contains(statement)) return;
        fault();
        since.start();
    });
}

// Trades until the connection is found lost, and answers how many rows the till had seen written by then.
int TradeUntilLost(Trader& trader, Database& db) {
    int reported = 0;
    EXPECT_REFUSED(
        for (;;) {
            trader.Trade();
            reported = RowsWritten(db);
        },
        kLost);
    return reported;
}

// This test program, started again as a till. It waits for a line of input, trades, and prints RowsWritten
// after each deal that went through.
class TillProcess : public QProcess {
public:
    TillProcess(const DatabaseAddress& shop, int seed, int deals)
        : TillProcess(kOrders, QString("%1\n%2\n%3\n%4").arg(seed).arg(deals).arg(shop.port).arg(shop.name)) {
    }

    TillProcess(const char* variable, const QString& orders) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(variable, orders);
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
    // What a killed process leaves behind. Its name is plain ASCII: the program's own name, once set, is not,
    // and a till without a UTF-8 locale would read it wrongly.
    QTemporaryDir litter_{QDir::tempPath() + "/mensaro-till-XXXXXX"};
};

// In a child till: runs `main` on the orders in `variable`, and ends the process with whatever it threw.
template <class Main>
void RunChildTill(const char* variable, Main main) {
    if (!qEnvironmentVariableIsSet(variable)) return;
    const QString fault = Thrown([&] { main(qEnvironmentVariable(variable).split('\n')); });
    std::cerr << fault.toStdString() << std::endl;
    std::_Exit(EXIT_FAILURE);
}

// The database that a child till is given: a folder for SQLite, else the port of the test server.
DatabaseAddress ChildDatabase(const QString& database, const QString& port) {
    const bool sqlite = QDir::isAbsolutePath(database);
    return {sqlite ? Engine::Sqlite : Engine::Postgres,
            database,
            "127.0.0.1",
            port.toInt(),
            "mensaro",
            "mensaro"};
}

// A child till on SQLite commits durably, which a test's till does without.
void CommitDurably(Till& till) {
    if (till.dm.db.Address().engine == Engine::Sqlite) till.dm.db.Open(till.dm.db.Address());
}

// In a TillProcess this takes the place of the tests.
class TillMain : public testing::Environment {
    void SetUp() override { RunChildTill(kOrders, Trade); }

    [[noreturn]] static void Trade(const QStringList& orders) {
        QDateTime now = ParseDateTime(u"2026-03-18 12:30:00");
        Till till(ChildDatabase(orders[3], orders[2]), now);
        CommitDurably(till);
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

// Every kitchen ticket on a printer of its own, and a second printer on the hot dishes.
void PrintEverywhere(Tdm& till) {
    Txtsz1& settings = till.Settings1;
    settings.QuanBuDaYin = settings.DaYinChuanCai = settings.FenChuDaYin = true;
    settings.QuanBuDaYinJi = "总单";
    settings.ChuanCaiDaYinJi = "传菜";
}

const QStringList kDishes = {"宫保鸡丁", "拍黄瓜", "双人套餐"};

// Reports each ticket as "printed <printer> <dishes>", and hangs at the ticket `hang_at` (from 1), as a
// printer whose driver never returns.
class HangingPrinters : public Printers {
public:
    explicit HangingPrinters(int hang_at) : hang_at_(hang_at) {}

    PrinterNames Names() const override { return {}; }
    void Print(const Printout& printout, const QString& printer) override {
        if (++printed_ == hang_at_) {
            std::cout << "hanging" << std::endl;
            std::cin.get();
            std::_Exit(EXIT_FAILURE);
        }
        QStringList dishes;
        for (const QString& dish : kDishes) {
            if (printout.html.contains(dish)) dishes << dish;
        }
        std::cout << "printed " << printer.toStdString() << ' ' << dishes.join(',').toStdString()
                  << std::endl;
    }

private:
    const int hang_at_;
    int printed_ = 0;
};

// In a TillProcess with kitchen orders: a till that orders three dishes onto a bill and dies, while its
// ordering visit is open (hang_at 0), or at the flush, before its first ticket or after it. Or one that
// returns a whole line ("return <line>") and dies at the return slip.
class KitchenTillMain : public testing::Environment {
    void SetUp() override { RunChildTill(kKitchenOrders, Order); }

    [[noreturn]] static void Order(const QStringList& orders) {
        QDateTime now = ParseDateTime(u"2026-03-18 12:30:00");
        Till till(ChildDatabase(orders[1], orders[0]), now);
        CommitDurably(till);
        PrintEverywhere(till.dm);
        const int hang_at = orders[2].toInt();
        till.dm.devices.printers = std::make_shared<HangingPrinters>(hang_at);
        KitchenQueue queue(till.dm);
        const QStringList line = orders[3].split(' ');  // bill, warehouse, dishes
        if (line[0] == "return") {
            till.dm.Settings1.TuiCaiDaYinJi = "退菜";
            till.dm.Settings1.TuiCaiDaYinLeiXing = "1000";
            const int returned = line[1].toInt();
            const int count = MostReturnable(till.dm.db.Get("xsc", returned));
            PrintReturnSlip(till.dm, ReturnDish(till.dm, queue, returned, count, "点错了"));
            std::_Exit(EXIT_FAILURE);
        }
        for (const QString& dish : line.mid(2)) {
            OrderDish(
                till.dm, queue,
                {.xs_id = line[0].toInt(), .sp_id = dish.toInt(), .shuliang = 1, .ck_id = line[1].toInt()});
        }
        if (hang_at == 0) {
            std::cout << "hanging" << std::endl;
            std::cin.get();
        } else {
            queue.Flush();
        }
        std::_Exit(EXIT_FAILURE);
    }
};

[[maybe_unused]] const auto* const kKitchenTillMain = testing::AddGlobalTestEnvironment(new KitchenTillMain);

class KilledTill : public testing::TestWithParam<Engine> {};
INSTANTIATE_TEST_SUITE_P(, KilledTill, testing::Values(Engine::Sqlite, Engine::Postgres),
                         testing::PrintToStringParamName());

TEST_P(KilledTill, LeavesExactlyItsUnprintedDishesPendingAndEachPrinterGetsThemOnce) {
    // While its ordering visit is open, at the flush before its first ticket, and after that ticket.
    for (const int hang_at : {0, 1, 2}) {
        SCOPED_TRACE(hang_at);
        Shop shop(GetParam());
        Restaurant restaurant(shop.dm);
        PrintEverywhere(shop.dm);
        shop.db.Update("spfl", restaurant.hot, {{"dyj2", "蒸箱"}});
        const int bill = restaurant.Seat(restaurant.table1);
        const QString line = QString("%1 %2 %3 %4 %5")
                                 .arg(bill)
                                 .arg(restaurant.warehouse)
                                 .arg(restaurant.chicken)
                                 .arg(restaurant.cucumber)
                                 .arg(restaurant.set_meal);
        const DatabaseAddress address = shop.db.Address();
        if (GetParam() == Engine::Sqlite) shop.db.Close();
        TillProcess till(
            kKitchenOrders,
            QString("%1\n%2\n%3\n%4").arg(address.port).arg(address.name).arg(hang_at).arg(line));
        QMap<QString, QMap<QString, int>> printed;  // dish, printer, tickets
        for (;;) {
            till.AwaitLine();
            const QStringList report = QString(till.readLine()).trimmed().split(' ');
            if (report[0] == "hanging") break;
            for (const QString& dish : report.value(2).split(',', Qt::SkipEmptyParts))
                ++printed[dish][report[1]];
        }
        till.Kill();
        if (GetParam() == Engine::Sqlite) shop.db.Open(address);

        // The restarted till: the table shows as not printed, and the dishes wait in the hold list.
        EXPECT_EQ(LoadTables(shop.dm, {}, MapMode::Unprinted).size(), 1);
        const KitchenRows pending = PendingKitchenRows(shop.dm, bill);
        ASSERT_EQ(pending.size(), 3);
        for (const KitchenRow& row : pending) EXPECT_TRUE(kitchen_due::InHand(row.isprint));
        restaurant.kitchen.Append(pending);  // the cashier has moved them to the print list
        restaurant.kitchen.Flush();
        for (const TestPrinters::Job& job : shop.printers.jobs) {
            const QString text = job.Text();
            for (const QString& dish : kDishes) {
                if (text.contains(dish)) ++printed[dish][job.printer];
            }
        }
        using Once = QMap<QString, int>;
        EXPECT_EQ(printed["宫保鸡丁"], (Once{{"总单", 1}, {"传菜", 1}, {"热菜", 1}, {"蒸箱", 1}}));
        EXPECT_EQ(printed["拍黄瓜"], (Once{{"总单", 1}, {"传菜", 1}, {"凉菜", 1}}));
        EXPECT_EQ(printed["双人套餐"], (Once{{"总单", 1}, {"传菜", 1}}));
        EXPECT_EQ(shop.Count("xsc", "isprint <> 0") + shop.Count("xsc_dy"), 0);
        EXPECT_EQ(LoadTables(shop.dm, {}, MapMode::Unprinted).size(), 0);
    }
}

TEST_P(KilledTill, AtAReturnSlipLeavesItToBeSentAgain) {
    Shop shop(GetParam());
    Restaurant restaurant(shop.dm);
    const int line = restaurant.Order(restaurant.Seat(restaurant.table1), restaurant.beer, 2);
    restaurant.kitchen.Flush();
    const DatabaseAddress address = shop.db.Address();
    if (GetParam() == Engine::Sqlite) shop.db.Close();
    TillProcess till(kKitchenOrders,
                     QString("%1\n%2\n1\nreturn %3").arg(address.port).arg(address.name).arg(line));
    till.AwaitLine();
    EXPECT_EQ(till.readLine().trimmed(), "hanging");
    till.Kill();
    if (GetParam() == Engine::Sqlite) shop.db.Open(address);

    // The cashier of the restarted till sends it again.
    shop.dm.Settings1.TuiCaiDaYinJi = "退菜";
    ASSERT_TRUE(OwesReturnSlip(shop.dm, line));
    PrintReturnSlip(shop.dm, ReturnSlipOf(shop.dm, line));
    ASSERT_EQ(shop.printers.jobs.size(), 1);
    EXPECT_EQ(shop.printers.jobs[0].printer, "退菜");
    EXPECT_THAT(shop.printers.jobs[0].Text().remove(' '), testing::AllOf(Has("啤酒2瓶"), Has("点错了")));
    EXPECT_EQ(shop.Count("xsc_dy"), 0);
}

// On the server, the killed till's connection drops in mid-transaction and its lock goes with it.
class NothingIsLostWhenATill : public testing::TestWithParam<Engine> {};
INSTANTIATE_TEST_SUITE_P(, NothingIsLostWhenATill, testing::Values(Engine::Sqlite, Engine::Postgres),
                         testing::PrintToStringParamName());

TEST_P(NothingIsLostWhenATill, IsKilledAtRandomMoments) {
    constexpr int kLongestLifeMicroseconds = 60'000;
    constexpr int kMoreDealsThanItLives = 100'000;
    const bool sqlite = GetParam() == Engine::Sqlite;
    Shop shop(GetParam());
    Trader::FurnishShop(shop.dm);
    const DatabaseAddress address = shop.db.Address();
    QRandomGenerator dice(RunSeed());
    for (int kill = 1; kill <= RunLength("MENSARO_KILLS", 8); ++kill) {
        SCOPED_TRACE(kill);
        if (sqlite) shop.db.Close();  // so that the next to open the file has to recover it
        TillProcess till(address, dice.bounded(INT_MAX), kMoreDealsThanItLives);
        till.AwaitStart();
        till.Go();
        till.AwaitLine();
        QThread::usleep(dice.bounded(kLongestLifeMicroseconds));
        till.Kill();
        ASSERT_EQ(till.exitStatus(), QProcess::CrashExit) << "it stopped by itself";

        if (sqlite) shop.db.Open(address);
        ASSERT_GE(RowsWritten(shop.db), till.Reports().last().toInt());
        if (sqlite) {
            ASSERT_EQ(shop.db.Scalar("pragma integrity_check").Text(), "ok");
        }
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

// A till that trades against a server of its own.
struct ServerShop {
    ServerShop() {
        Trader::FurnishShop(till.dm);
        trader.emplace(till.dm, now, RunSeed());
    }

    // Connected again, the till finds every deal that it was told was written, and the books hold.
    void ExpectNothingLost(int reported) {
        db.Open(server.address);
        EXPECT_GE(RowsWritten(db), reported);
        ASSERT_THAT(CheckBooks(db), IsEmpty());
    }

    OwnServer server;
    QDateTime now = ParseDateTime(u"2026-03-18 12:30:00");
    Till till{server.address, now};
    Database& db = till.dm.db;
    std::optional<Trader> trader;  // once the shop is furnished
};

TEST(NothingIsLost, WhenTheServerStopsInMidService) {
    constexpr int kLongestWaitMs = 10'000;
    constexpr int kMostStatements = 1000;
    ServerShop shop;
    OwnServer& server = shop.server;
    Database& db = shop.db;
    Trader& trader = *shop.trader;

    // The statement that finds the server gone, and the way in which it went.
    const std::pair<QString, QByteArray> stops[] = {
        {"commit", "immediate"}, {"insert into kclist", "fast"}, {"begin", "fast"}, {"select", "immediate"}};
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.first.toStdString());
        QElapsedTimer stopped;
        FaultAt(db, trader, kMostStatements, stop.first, stopped, [&] { server.Tell(stop.second); });
        const int reported = TradeUntilLost(trader, db);
        EXPECT_REFUSED(trader.Trade(), kLost);
        EXPECT_REFUSED(Transaction(db).Commit(), kLost);
        ASSERT_TRUE(stopped.isValid());
        EXPECT_LT(stopped.elapsed(), kLongestWaitMs);

        db.Observe({});
        server.Tell("start");
        shop.ExpectNothingLost(reported);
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
    ServerShop shop;
    OwnServer& server = shop.server;
    Database& db = shop.db;
    Trader& trader = *shop.trader;

    // The statement that waits for the frozen backend, and whether the postmaster freezes with it.
    const std::pair<QString, bool> freezes[] = {
        {"commit", false}, {"insert into xsc", true}, {"begin", false}, {"select", true}};
    for (const auto& [statement, postmaster_too] : freezes) {
        SCOPED_TRACE(statement.toStdString() + (postmaster_too ? ", postmaster too" : ""));
        const QByteArray backend = db.Scalar("select pg_backend_pid()").Text().toUtf8();
        QElapsedTimer frozen;
        FaultAt(db, trader, kMostStatements, statement, frozen, [&, postmaster_too = postmaster_too] {
            if (postmaster_too) server.Tell("freeze");
            server.Tell("freeze " + backend);
        });
        const int reported = TradeUntilLost(trader, db);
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
        shop.ExpectNothingLost(reported);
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
