// mensaro: the till and back office. The folder of the program file is the shop's folder.
#include "app/command_table.h"
#include "core/ui/start_up.h"
#include "platform/report/ui/system_printers.h"
#include "platform/ui/look.h"
#include "tableservice/map/ui/main_window.h"

namespace mensaro {
namespace {

int Run(QApplication& application) {
    const QString folder = application.applicationDirPath();
    Tdm dm(folder, {std::make_shared<SystemPrinters>(folder + "/print"), SystemSpeaker()});
    // Without the ini file the run ends here, before any command is bound or window made.
    if (!dm.ini.Exists()) {
        qCritical("%s is missing", qUtf8Printable(dm.Path("data/sys.ini")));
        return EXIT_FAILURE;
    }
    // Done before the data module and main window start, so both find the commands in place.
    BindCommands(dm);

    int status = EXIT_SUCCESS;
    // If DataModuleCreate returns false, no window opens and status stays EXIT_SUCCESS. The window
    // is local to the lambda, so it is destroyed before Run returns and while dm still exists.
    const bool ran = Guarded(nullptr, [&] {
        if (!DataModuleCreate(dm)) return;
        TMain_frm Main_frm(dm, nullptr);
        Main_frm.showMaximized();
        status = application.exec();
    });
    return ran ? status : EXIT_FAILURE;
}

}  // namespace
}  // namespace mensaro

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setApplicationName("餐饮管理软件");
    mensaro::ApplyLook(application);
    return mensaro::Run(application);
}
