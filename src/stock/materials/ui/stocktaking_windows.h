// Taking stock of the raw materials, and looking at past stocktakings.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"
#include "platform/ui/query_window.h"

namespace mensaro {

class Tycl_kcpd_frm : public FormDialog {
public:
    Tycl_kcpd_frm(Tdm& dm, QWidget* parent);
};

class Tycl_kcpd_ck_frm : public QueryWindow {
public:
    Tycl_kcpd_ck_frm(Tdm& dm, QWidget* parent);
};

class Tycl_kcpd_mx_frm : public FormDialog {
public:
    // `stocktaking` is its row of ycl_pdz.
    Tycl_kcpd_mx_frm(Tdm& dm, const Row& stocktaking, QWidget* parent);
};

}  // namespace mensaro
