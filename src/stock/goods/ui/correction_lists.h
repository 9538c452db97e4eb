// The lists of stock gains, stock losses and transfers.
#pragma once

#include "platform/ui/query_window.h"
#include "stock/goods/corrections.h"

namespace mensaro {

class CorrectionList : public QueryWindow {
protected:
    struct Look {
        QString name;
        QString caption;
        QString warehouse_label;
        QString target_label;  // of a second warehouse, if there is one
        Columns columns;
        Rows (*list)(Tdm&, const CorrectionFilter&);
        void (*remove)(Tdm&, int id) = nullptr;
    };

    CorrectionList(Tdm& dm, const Look& look, QWidget* parent);

private:
    CorrectionFilter shown_;
};

class Tkcpd_pyck_frm : public CorrectionList {
public:
    Tkcpd_pyck_frm(Tdm& dm, QWidget* parent);
};

class Tkcpd_psck_frm : public CorrectionList {
public:
    Tkcpd_psck_frm(Tdm& dm, QWidget* parent);
};

class Tkc_diaobock_frm : public CorrectionList {
public:
    Tkc_diaobock_frm(Tdm& dm, QWidget* parent);
};

}  // namespace mensaro
