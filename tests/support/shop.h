// A new shop for each test: its own program folder as shipped, its own database, and a clock that stands
// still.
#pragma once

#include <QTemporaryDir>

#include "core/tdm.h"
#include "platform/report/ui/system_printers.h"
#include "support/printing.h"

namespace mensaro {

// A path in the source tree, or in build/screenshots.
QString SourcePath(const QString& relative);
QString ScreenshotPath(const QString& file);

// The text of a PDF as it is laid out, with each run of blanks reduced to one.
QString PdfText(const QString& file);
// The number of pictures drawn in a PDF.
int PdfPictureCount(const QString& file);

// Changes a backup file as a hand or another program would.
void EditBackup(const QString& file, const QStringList& statements);

// An empty database of its own, gone with this object. PostgreSQL is the server of scripts/with-postgres.
class ScratchDatabase {
public:
    explicit ScratchDatabase(Engine engine);
    ~ScratchDatabase();

    const DatabaseAddress& Address() const { return address_; }

private:
    QTemporaryDir folder_;
    DatabaseAddress address_;
};

// Knows every printer name, and sends each job through the real PDF printer.
class TestPrinters : public SystemPrinters {
public:
    struct Job {
        QString printer;
        QString name;  // of the template
        int copies;
        QString file;
        QString html;  // as filled in, before it became the PDF

        QString Text() const { return PdfText(file); }
        int Pictures() const { return PdfPictureCount(file); }
        // Saves the first page as build/screenshots/<name>.png.
        void Screenshot() const;
    };

    using SystemPrinters::SystemPrinters;

    PrinterNames Names() const override;
    void Print(const Printout& printout, const QString& printer) override;
    QList<PrintOutcome> PrintEach(const QList<PrintJob>& jobs, const PrintDone& done = {}) override;

    // From now on jobs go to that print server, and are not kept in `jobs`.
    void SendTo(PrintServer server) {
        print_server_ = std::make_unique<SystemPrinters>(QString(), std::move(server));
    }

    QList<Job> jobs;
    QStringList broken;  // printers that fail

private:
    std::unique_ptr<SystemPrinters> print_server_;
};

struct TestSpeaker : Speaker {
    void Play(const QStringList& wav_files) override { played << wav_files; }

    QStringList played;
};

// One till, connected and logged in as the administrator. Until a test binds a command, running it only
// records it.
class Till {
public:
    Till(const DatabaseAddress& address, const QDateTime& clock);

    // From now on the user is no administrator, and has every right but these.
    void Deny(const QList<Right>& rights);
    // The statement that contains `sql` fails once, after `skip` of them have passed.
    void FailAt(const QString& sql, int skip = 0);

    QTemporaryDir folder;
    Tdm dm;
    TestPrinters& printers;
    TestSpeaker& speaker;
    QList<Command> commands_run;
};

class Shop {
public:
    explicit Shop(Engine engine = Engine::Sqlite);

    // Another till on the same database and clock.
    Till& AddTill();
    void SetNow(const QString& time) { now = ParseDateTime(time); }

    int Count(const QString& table, const QString& condition = "1 = 1");
    Rows All(const QString& table);  // by id
    Row Last(const QString& table);

    QDateTime now = ParseDateTime(u"2026-03-18 12:30:00");  // a Wednesday's lunch

private:
    ScratchDatabase database_;
    std::list<Till> tills_;

public:
    Till& till;
    Tdm& dm;
    Database& db;
    TestPrinters& printers;
};

// The fixture of rules, whose tests run on both engines:
//
//   class Warehouses : public ShopTest {};
//   ON_BOTH_ENGINES(Warehouses);
//   TEST_P(Warehouses, ...)
class ShopTest : public testing::TestWithParam<Engine>, public Shop {
protected:
    ShopTest() : Shop(GetParam()) {}
};

}  // namespace mensaro

#define ON_BOTH_ENGINES(suite)                                                                             \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(mensaro::Engine::Sqlite, mensaro::Engine::Postgres), \
                             testing::PrintToStringParamName())
