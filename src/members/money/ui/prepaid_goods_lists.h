// A member's prepaid goods: what is still held, what was paid, and what was used.
#pragma once

#include "core/tdm.h"
#include "platform/ui/list_window.h"

namespace mensaro {

// The member above a list of goods.
class PrepaidGoodsList : public ListWindow {
protected:
    PrepaidGoodsList(Tdm& dm, const Row& member, const QString& name, const QString& caption,
                     const Columns& columns, QWidget* parent);
};

class Tchongsp_ck_frm : public PrepaidGoodsList {
public:
    Tchongsp_ck_frm(Tdm& dm, const Row& member, QWidget* parent);
};

class Tchongsp_xx_frm : public PrepaidGoodsList {
public:
    Tchongsp_xx_frm(Tdm& dm, const Row& member, QWidget* parent);
};

class Tchongsp_xsxx_frm : public PrepaidGoodsList {
public:
    Tchongsp_xsxx_frm(Tdm& dm, const Row& member, QWidget* parent);
};

}  // namespace mensaro
