// The five pages that back up and restore.
#pragma once

#include <QTabWidget>

#include "core/tdm.h"
#include "platform/ui/window.h"

namespace mensaro {

class TFbackup : public Window {
public:
    TFbackup(Tdm& dm, QWidget* parent);

private:
    void AddDatabasePages(const QString& backup_path);
    void AddReportPages(const QString& backup_path);
    void AddPicturePage();

    Tdm& dm_;
    QTabWidget* pages_;
};

}  // namespace mensaro
