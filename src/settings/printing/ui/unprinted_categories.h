// Ticks the dish categories that stay off the whole-order and pass-on tickets.
#pragma once

#include <QTreeWidget>

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

class TfrmHuLueFenLei : public FormDialog {
public:
    TfrmHuLueFenLei(Tdm& dm, QWidget* parent);

private:
    void Tick(const QStringList& names);
    QStringList TickedLeaves() const;

    QTreeWidget* tree_;
};

}  // namespace mensaro
