#include <gmock/gmock.h>

#include <QTemporaryFile>

#include "platform/ui/look.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // The shops' time zone: in UTC, a local time taken for a universal one would go unnoticed.
    qputenv("TZ", "CST-8");

    // No display, and the smallest screen that a till has. The driver relies on Qt's own event dispatcher.
    QTemporaryFile screen;
    screen.open();
    screen.write(R"({"screens": [{"name": "till", "width": 1024, "height": 768, "logicalDpi": 96}]})");
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toUtf8());
    qputenv("QT_NO_GLIB", "1");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& where, const QString& text) {
            if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
                print(type, where, text);
        });

    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    mensaro::ApplyLook(application);
    return RUN_ALL_TESTS();
}
