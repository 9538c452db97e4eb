// timed-till FOLDER: starts as mensaro does, but off the network, and logs in by itself. It prints a line
// when the login window is painted, then its resident kilobytes when the main window is, and ends.
#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTimer>

#include <iostream>

#include "app/command_table.h"
#include "core/ui/start_up.h"
#include "platform/files/files.h"
#include "platform/report/ui/system_printers.h"
#include "platform/ui/look.h"
#include "tableservice/map/ui/main_window.h"

namespace mensaro {
namespace {

void AnnounceAndLogIn() {
    QApplication::processEvents();
    std::cout << "login" << std::endl;
    QApplication::postEvent(QApplication::activeModalWidget()->focusWidget(),
                            new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}));
}

int ResidentKilobytes() {
    return QRegularExpression(R"(VmRSS:\s*(\d+))").match(ReadFile("/proc/self/status")).captured(1).toInt();
}

int Run(const QString& folder) {
    Tdm dm(folder, {.printers = std::make_shared<SystemPrinters>(folder + "/print"),
                    .speaker = SystemSpeaker(),
                    .addresses = [] { return QStringList{"127.0.0.1"}; }});
    BindCommands(dm);
    QTimer::singleShot(0, AnnounceAndLogIn);
    if (!DataModuleCreate(dm)) return EXIT_FAILURE;

    dm.BroadcastPort = 0;
    TMain_frm Main_frm(dm, nullptr);
    Main_frm.showMaximized();
    QApplication::processEvents();
    std::cout << ResidentKilobytes() << std::endl;
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace mensaro

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    mensaro::ApplyLook(application);
    return mensaro::Run(application.arguments().value(1));
}
