// Sets how many portions of each cooked dish may still be sold today.
#pragma once

#include "core/tdm.h"
#include "platform/ui/list_window.h"

namespace mensaro {

class Tsp_gq_frm : public ListWindow {
public:
    Tsp_gq_frm(Tdm& dm, QWidget* parent);

    void reject() override;

private:
    void AddFillMenu();
    void FillDown();
    void NoteEdit(int index);
    void OfferToSave();
    void Save();

    Tdm& dm_;
    // Only these are written, so that what other tills sold or set meanwhile stands.
    QMap<int, std::optional<double>> edited_;
};

}  // namespace mensaro
