// Shows a picture at its own size, with scroll bars where the screen is too small for that.
#pragma once

#include "platform/ui/window.h"

namespace mensaro {

class Tsptp_frm : public Window {
public:
    Tsptp_frm(const QImage& picture, QWidget* parent);
};

}  // namespace mensaro
