// The lists of employees, dining tables and dishes on one surface.
#pragma once

#include <QStackedWidget>

#include "core/tdm.h"
#include "platform/ui/window.h"

namespace mensaro {

class Txtsz_frm : public Window {
public:
    Txtsz_frm(Tdm& dm, QWidget* parent);

private:
    // Makes the list at its first use.
    template <class List>
    List& ShowPage(Right right);

    Tdm& dm_;
    QStackedWidget* pages_;
};

}  // namespace mensaro
