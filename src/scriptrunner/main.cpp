// brevanto: runs an SQL script against the shop's database.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "scriptrunner/script_window.h"
#include "scriptrunner/text_files.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir program_folder(QApplication::applicationDirPath());
    // Without the settings file no database is known, so the program ends before showing a window.
    if (!program_folder.exists(brevanto::kSettingsFile)) return EXIT_FAILURE;

    // Must live until exec returns, as installTranslator takes no ownership. If loading fails, the
    // window still opens.
    QTranslator chinese;
    if (chinese.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&chinese);
    brevanto::TForm1 window(program_folder);
    window.show();
    return QApplication::exec();
}
