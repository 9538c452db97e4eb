#include "platform/environment.h"

#include "platform/report/report_template.h"

namespace mensaro {

Environment::Environment(const QString& program_folder, Devices devices)
    : ini(QDir(program_folder).absoluteFilePath("data/sys.ini"), Access::OwnerOnly),
      devices(std::move(devices)),
      folder_(program_folder) {}

QString Environment::Path(const QString& relative) const {
    return QDir::cleanPath(folder_.absoluteFilePath(relative));
}

QString Environment::TemplatePath(const QString& report_name) const {
    return Path("report/" + report_name + ".fr3");
}

Printout Environment::Prepare(const Report& report) const {
    Printout printout = ReportTemplate::Load(TemplatePath(report.name)).Fill(report, Now());
    printout.program_folder = Path();
    return printout;
}

void Environment::Print(const Report& report, const QString& printer, int copies) const {
    Printout printout = Prepare(report);
    if (copies > 0) printout.copies = copies;
    devices.printers->Print(printout, printer);
}

}  // namespace mensaro
