/*
 * Builds a throwaway shop and the means to look into it. ScratchDatabase makes the database, and a
 * Till then fills a temporary folder with the shipped resources, opens that database, upgrades its
 * schema and loads the settings. Tills of one Shop share the database address and the clock. What
 * a till prints is kept as a PDF in TestPrinters, or goes to a print server once one is set, and
 * helpers read the PDFs back through command-line tools.
 */
#include "support/shop.h"

#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include "core/shop_schema.h"
#include "platform/files/zip.h"

namespace mensaro {
namespace {

// Blocks until the tool ends. A tool that cannot start, runs out of time or exits with a code
// other than 0 becomes an Error that carries its error output.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        throw Error(program + " failed: " + process.readAllStandardError());
    return process.readAllStandardOutput();
}

// Copies without syncing each file, which WriteFolder would.
void CopyFolder(const QString& from, const QString& to) {
    MakeFolder(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = to + "/" + entry.fileName();
        entry.isDir() ? CopyFolder(entry.filePath(), target) : void(QFile::copy(entry.filePath(), target));
    }
}

}  // namespace

QString SourcePath(const QString& relative) {
    return SOURCE_FOLDER "/" + relative;
}

QString ScreenshotPath(const QString& file) {
    MakeFolder(SourcePath("build/screenshots"));
    return SourcePath("build/screenshots/" + file);
}

QString PdfText(const QString& file) {
    // Only spaces and no-break spaces are folded, so the line breaks survive and a test can still
    // tell one printed row from the next.
    return RunTool("pdftotext", {"-layout", file, "-"}).replace(QRegularExpression("[ \\x{A0}]+"), " ");
}

int PdfPictureCount(const QString& file) {
    // A heading of two lines, then a line for each picture, or for each of its masks: "1 0 image 40 20 rgb …"
    int count = 0;
    // The third field is the type: "1 0 image 40 20" adds 1, while a mask's line or the empty last
    // one adds 0.
    for (const QString& line : RunTool("pdfimages", {"-list", file}).split('\n').mid(2))
        count += line.simplified().section(' ', 2, 2) == "image";
    return count;
}

void EditBackup(const QString& file, const QStringList& statements) {
    Database edited({.name = file});
    // Leaves write-ahead logging if the file uses it, so that the edits end up in the file itself
    // and not in a log beside it.
    edited.ExecOnce("pragma journal_mode = delete");
    for (const QString& sql : statements) edited.ExecOnce(sql);
}

ScratchDatabase::ScratchDatabase(Engine engine) {
    address_ = {.name = folder_.filePath("shop.db")};
    if (engine == Engine::Postgres) {
        const int port = qEnvironmentVariableIntValue("MENSARO_TEST_PORT");
        if (port == 0) throw Error("There is no PostgreSQL server: run this under scripts/with-postgres");
        // A name of its own lets tests share one server. Id128 gives bare hex digits, so the name
        // needs no quotes in the drop statement.
        address_ = {engine,      "shop_" + QUuid::createUuid().toString(QUuid::Id128),
                    "127.0.0.1", port,
                    "mensaro",   "mensaro"};
    }
    // This connection ends with the constructor; the database stays for the tills to open.
    const Database created(address_, Database::IfMissing::Create);
}

ScratchDatabase::~ScratchDatabase() {
    if (address_.engine == Engine::Sqlite) return;
    DatabaseAddress server = address_;
    // PostgreSQL cannot drop the database that a session is connected to, so this goes through
    // another one; force ends sessions still open. Thrown catches an Error, which must not leave a
    // destructor.
    server.name = "postgres";
    Thrown([&] { Database(server).ExecOnce("drop database " + address_.name + " with (force)"); });
}

void TestPrinters::Job::Screenshot() const {
    RunTool("pdftoppm", {"-png", "-singlefile", "-r", "110", file, ScreenshotPath(name)});
}

PrinterNames TestPrinters::Names() const {
    if (print_server_) return print_server_->Names();
    return {{"前台", "热菜", "凉菜", kPdfPrinter}};
}

void TestPrinters::Print(const Printout& printout, const QString& printer) {
    // Checked first, so a broken printer fails with or without a print server.
    if (broken.contains(printer)) throw Error("找不到打印机：" + printer);
    if (print_server_ && printer != kPdfPrinter) return print_server_->Print(printout, printer);
    jobs << Job{printer, printout.name, printout.copies, PrintToPdf(printout), printout.html};
}

// Those for the print server go there side by side, as the till sends them.
QList<PrintOutcome> TestPrinters::PrintEach(const QList<PrintJob>& jobs, const PrintDone& done) {
    // Here `jobs` is the parameter, which hides the member that Print appends to.
    if (!print_server_) return Printers::PrintEach(jobs, done);
    QList<PrintOutcome> outcomes(jobs.size());
    QList<PrintJob> sent;
    // The index in `jobs` of each entry of `sent`. If jobs 0 and 2 go to the server and job 1 is a
    // PDF, this is {0, 2}, and the server's answer 1 belongs to outcomes[2].
    QList<qsizetype> sent_as;
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        if (jobs[i].printer != kPdfPrinter && !broken.contains(jobs[i].printer)) {
            sent << jobs[i];
            sent_as << i;
        } else {
            // Run as a list of one, the job would report index 0, so `done` is called here with
            // its real index.
            outcomes[i] = Printers::PrintEach({jobs[i]}).first();
            if (done) done(i, outcomes[i]);
        }
    }
    const QList<PrintOutcome> answers =
        print_server_->PrintEach(sent, [&](qsizetype job, const PrintOutcome& outcome) {
            if (done) done(sent_as[job], outcome);
        });
    for (qsizetype i = 0; i < answers.size(); ++i) outcomes[sent_as[i]] = answers[i];
    return outcomes;
}

// The clock is captured by reference: it must outlive the till, and a change to it shows in the
// till at once.
Till::Till(const DatabaseAddress& address, const QDateTime& clock)
    : dm(folder.path(), {std::make_shared<TestPrinters>(folder.filePath("print")),
                         std::make_shared<TestSpeaker>(), [&clock] { return clock; }}),
      printers(static_cast<TestPrinters&>(*dm.devices.printers)),
      speaker(static_cast<TestSpeaker&>(*dm.devices.speaker)) {
    CopyFolder(SourcePath("resources/data"), dm.Path("data"));
    CopyFolder(SourcePath("resources/report"), dm.Path("report"));
    QFile::copy(SourcePath("resources/softini.ini"), dm.Path("softini.ini"));

    dm.db.Open(address);
    // Not waiting for the disk saves time; a scratch database has nothing to lose in a power cut.
    if (address.engine == Engine::Sqlite) dm.db.ExecOnce("pragma synchronous = off");
    UpgradeSchema(dm);
    dm.LoadAllSettings();
    // The terminal link stays off the network, and apart from that of every other test.
    dm.devices.addresses = [] { return QStringList{"127.0.0.1"}; };
    dm.BroadcastPort = 0;
    dm.LoginUser = {.id = 1,
                    .name = "admin",
                    .qx = user_class::kAdmin,
                    .companyName = "好味居",
                    .tel = "010-66668888",
                    .addr = "东风路 18 号"};
    for (int i = 0; i < static_cast<int>(Command::Count); ++i) {
        dm.commands[Command(i)].handler = [this, i](QWidget*, const Row&) {
            commands_run << Command(i);
            return false;
        };
    }
}

// Rights count from 1 and characters from 0, so right 3 clears character 2. The string starts
// again from all ones, so a second call replaces the first.
void Till::Deny(const QList<Right>& rights) {
    dm.LoginUser.qx = user_class::kAll;
    dm.LoginUser.qxext = QString(kRightCount, '1');
    for (const Right right : rights) dm.LoginUser.qxext[static_cast<int>(right) - 1] = '0';
}

void Till::FailAt(const QString& sql, int skip) {
    dm.db.Observe([sql, skip](const QString& statement) mutable {
        // Only matching statements count. With skip 1, the first passes and leaves 0, the second
        // throws and leaves -1, and later ones pass because the count stays negative.
        if (statement.contains(sql) && skip-- == 0) throw DatabaseError("数据库错误：模拟的故障");
    });
}

Shop::Shop(Engine engine)
    : database_(engine), till(AddTill()), dm(till.dm), db(dm.db), printers(till.printers) {}

// A list never moves its elements, so references to earlier tills, and the `this` held by their
// command handlers, stay valid when another is added.
Till& Shop::AddTill() {
    return tills_.emplace_back(database_.Address(), now);
}

int Shop::Count(const QString& table, const QString& condition) {
    return db.Scalar("select count(*) from " + TableName(table) + " where " + condition).Int();
}

Rows Shop::All(const QString& table) {
    return db.OpenQuery("select * from " + TableName(table) + " order by 1");
}

// Relies on the order of All, which sorts by the first column.
Row Shop::Last(const QString& table) {
    const Rows rows = All(table);
    if (rows.isEmpty()) throw Error("There is no row in " + table);
    return rows.last();
}

}  // namespace mensaro
