// The goods on hand with their value, and the way into gains, losses and transfers.
#pragma once

#include "core/tdm.h"
#include "platform/ui/query_window.h"

namespace mensaro {

class Tkcfrm_frm : public QueryWindow {
public:
    Tkcfrm_frm(Tdm& dm, QWidget* parent);

private:
    template <class Dialog>
    void AddCorrection(QMenu* menu, const QString& text, Right right);

    Tdm& dm_;
    ChoiceBox* warehouse_;
    DataGrid* grid_;
};

}  // namespace mensaro
