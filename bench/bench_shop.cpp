/*
 * Sets up a shop in mid-service for one engine and age, and offers the steps of a bill that the
 * measures time or use as preparation. The constructor connects, upgrades the schema, loads the
 * settings and logs in before it receives stock and opens bills. SQLite starts from a copy of a
 * cached file, while PostgreSQL is filled on each construction. The steps work on the shared `dm`:
 * a bill is opened, gets its lines, and is settled, which frees its table for the next sample.
 */
#include "bench_shop.h"

#include <filesystem>

#include "checkout/bill/checkout_commit.h"
#include "core/connection_settings.h"
#include "core/shop_schema.h"
#include "platform/files/files.h"
#include "stock/goods/stock_lots.h"
#include "tableservice/bills/open_bill.h"
#include "tableservice/ordering/order_line.h"

namespace mensaro {
namespace {

// Tables 1 to 60 keep their bills open. kFreeTable, 200, lies beyond them, so the measures can
// open and settle it.
constexpr int kBusyTables = 60;
constexpr int kLinesPerBill = 8;
constexpr double kPlenty = 100000;

// Under the build folder, since the folder for temporary files may be in memory, where a commit costs
// nothing.
QString WorkPath(const QString& name) {
    MakeFolder(WORK_FOLDER);
    return WORK_FOLDER "/" + name;
}

// Devices that are never used, and a clock that stands still.
Devices QuietDevices() {
    return {.clock = BenchNow, .addresses = [] { return QStringList{"127.0.0.1"}; }};
}

// Runs while `dm` is being initialised, so `folder_` must stay declared before `dm` in the class:
// members are built in that order, and destroyed in reverse.
QString ProgramFolder(const QTemporaryDir& folder) {
    std::filesystem::copy(SOURCE_FOLDER "/resources", folder.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    return folder.path();
}

QString NameOf(Age age) {
    return age == Age::New ? "new_shop" : "old_shop";
}

// The digest is in the name, so changed data leads to another file and a new fill.
QString CachedFile(Age age) {
    const QString file = WorkPath(NameOf(age) + "-" + ShopDataDigest() + ".db");
    if (QFile::exists(file)) return file;

    QDir cache(WORK_FOLDER);
    // Also removes a ".part" left by an interrupted fill, so that Create starts from nothing.
    for (const QString& stale : cache.entryList({NameOf(age) + "-*"})) cache.remove(stale);
    Database db({.name = file + ".part"}, Database::IfMissing::Create);
    FillShop(db, age);
    db.Close();
    // Renamed only when filled and closed, so a file under the final name is a complete one.
    QFile::rename(file + ".part", file);
    return file;
}

}  // namespace

BenchShop::BenchShop(Engine engine, Age age)
    : folder_(WorkPath("till")), dm(ProgramFolder(folder_), QuietDevices()) {
    engine == Engine::Sqlite ? ConnectToFile(age) : ConnectToServer(age);
    UpgradeSchema(dm);
    dm.LoadAllSettings();
    dm.LoginUser = {.id = 1, .name = "admin", .qx = user_class::kAdmin};

    Transaction transaction(dm.db);
    for (const Row& dish : dm.db.OpenQuery("select id, avgprice from sp where sfjkc = 1"))
        ReceiveStockLot(dm,
                        {dish.Id(), kWarehouse, kPlenty, dish.Number("avgprice"), dm.Now(), lot_kind::kGain});
    for (int table = 1; table <= kBusyTables; ++table) OpenAndOrder(table);
    transaction.Commit();

    // What was written so far must not be on its way to the disk while commits are timed.
    dm.db.ExecOnce(engine == Engine::Sqlite ? "pragma wal_checkpoint" : "checkpoint");
}

void BenchShop::ConnectToFile(Age age) {
    // QFile::copy does not overwrite: it returns false if the target exists, as well as when the
    // copy fails.
    if (!QFile::copy(CachedFile(age), ConnectionSettings().Address(dm).name))
        throw Error("Cannot copy the shop");
    ConnectToShop(dm);
}

void BenchShop::ConnectToServer(Age age) {
    const QString port = qEnvironmentVariable("MENSARO_TEST_PORT");
    if (port.isEmpty()) throw Error("There is no PostgreSQL server: run this under scripts/with-postgres");
    const ConnectionSettings server = {"127.0.0.1:" + port, "mensaro", "mensaro"};
    // The saved string names new_shop or old_shop as its database, so both ages can live on one
    // server.
    server.Save(dm, server.ConnectionString().replace(server.Address(dm).name, NameOf(age)));
    ConnectToShop(dm);
    FillShop(dm.db, age);
}

int BenchShop::Open(int table_id) {
    return OpenBill(dm, {.zy_id = table_id, .rs = 4, .yg_id = 1});
}

int BenchShop::OpenAndOrder(int table_id) {
    Transaction transaction(dm.db);
    const int bill = Open(table_id);
    // Table 1 orders dishes 8 to 15 and table 60 dishes 480 to 487, so no two tables share a dish.
    for (int line = 0; line < kLinesPerBill; ++line) Order(bill, table_id * kLinesPerBill + line);
    transaction.Commit();
    return bill;
}

void BenchShop::Order(int bill_id, int dish_id) {
    KitchenQueue kitchen(dm);
    OrderDish(dm, kitchen, {.xs_id = bill_id, .sp_id = dish_id, .ck_id = kWarehouse});
}

// Pays the whole sum due. Payment and the freeing of the table commit together.
void BenchShop::Settle(int bill_id) {
    Transaction transaction(dm.db);
    const Checkout checkout = Checkout::OfTable(dm, bill_id);
    CommitCheckout(dm, checkout, PendingPayment::Cash(checkout, checkout.sheet.Totals().due));
    FinishCleaning(dm, checkout.bill.header.Int("zy_id"));
    transaction.Commit();
}

}  // namespace mensaro
