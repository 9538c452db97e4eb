// What surrounds a running program: its folder, settings file, clock and output devices.
#pragma once

#include <QDateTime>
#include <QDir>

#include <functional>
#include <memory>

#include "platform/devices/ports.h"
#include "platform/devices/printers.h"
#include "platform/devices/speaker.h"
#include "platform/files/ini_file.h"
#include "platform/report/report.h"

namespace mensaro {

struct Devices {
    std::shared_ptr<Printers> printers;
    std::shared_ptr<Speaker> speaker;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    std::function<QStringList()> addresses = LocalIpList;
};

class Environment {
public:
    Environment(const QString& program_folder, Devices devices);
    virtual ~Environment() = default;
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // The full name of a file in the program folder: Path("data/pic/login.jpg").
    QString Path(const QString& relative = {}) const;
    QString TemplatePath(const QString& report_name) const;

    QDateTime Now() const { return devices.clock(); }
    QDate Today() const { return Now().date(); }

    // Loads the report's template and fills it. Throws when the template is missing or unreadable.
    Printout Prepare(const Report& report) const;
    // Prints without a dialog. An empty name is the default printer; 0 copies means the template's own
    // number.
    void Print(const Report& report, const QString& printer, int copies = 0) const;
    struct ReportJob {
        Report report;
        QString printer;
        int copies = 0;
    };
    // Prints the jobs side by side, and returns what became of each, in their order; `done` hears of each
    // as soon as it has ended.
    QList<PrintOutcome> PrintEach(const QList<ReportJob>& jobs, const PrintDone& done = {}) const;

    // The printer that printouts chosen by hand start on where the print server has no default: the till's
    // own, or empty.
    virtual QString UsualPrinter() const { return {}; }
    // Whether any of the till's printers is on the print server, so that a server out of reach matters; a
    // till that only prints to PDF files needs none.
    virtual bool UsesPrintServer() { return true; }

    IniFile ini;  // data/sys.ini
    Devices devices;

private:
    QDir folder_;
};

}  // namespace mensaro
