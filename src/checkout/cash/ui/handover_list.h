// The list of past handovers.
#pragma once

#include "core/tdm.h"
#include "platform/ui/query_window.h"

namespace mensaro {

class Tjjb_ck_frm : public QueryWindow {
public:
    Tjjb_ck_frm(Tdm& dm, QWidget* parent);
};

}  // namespace mensaro
