// The list of card kinds, its edit dialog, and the picker of one kind.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"
#include "platform/ui/list_window.h"

namespace mensaro {

class Thycard_frm : public ListWindow {
public:
    Thycard_frm(Tdm& dm, QWidget* parent);
};

class Thycard_add_frm : public FormDialog {
public:
    // An empty row is a new kind.
    Thycard_add_frm(Tdm& dm, const Row& kind, QWidget* parent);
};

class Th_hy_fenlei : public FormDialog {
public:
    Th_hy_fenlei(Tdm& dm, QWidget* parent);

    int KindId() const { return tree_->CurrentId(); }

private:
    CategoryTree* tree_;
};

CategoryTree* FillCardKindTree(Tdm& dm, CategoryTree* tree);

}  // namespace mensaro
