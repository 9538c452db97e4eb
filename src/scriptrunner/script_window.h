// brevanto's one window: an editor whose script can be opened, saved and run.
#pragma once

#include <QMainWindow>
#include <QPlainTextEdit>

#include "scriptrunner/script_database.h"

namespace brevanto {

class TForm1 : public QMainWindow {
public:
    // Without a connection it says so, and the editor works all the same.
    explicit TForm1(const QDir& program_folder, QWidget* parent = nullptr);

private:
    void AddCommand(const QString& text, const QKeySequence& key, void (TForm1::*command)());
    void Tell(const QString& text);

    void NewScript();
    void Open();
    void Save();
    void SaveAs();
    void Run();

    const QDir program_folder_;
    std::unique_ptr<ScriptDatabase> database_;
    QToolBar* tools_;
    QPlainTextEdit* syndt1;
    QString file_name_;  // empty for a new script
};

}  // namespace brevanto
