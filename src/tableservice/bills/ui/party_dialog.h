// Seats one party at several tables.
#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/form_dialog.h"
#include "tableservice/bills/party.h"

namespace mensaro {

// After OK the tables are open.
class Tkaitai_duodan_frm : public FormDialog {
public:
    // `category` starts expanded. The free goods come out of `warehouse_id`.
    Tkaitai_duodan_frm(Tdm& dm, const QString& category, int warehouse_id, QWidget* parent);

    const SeatedParty& Party() const { return party_; }

private:
    bool IsPicked(const Row& table) const;
    void Pick(const Row& table);

    Tdm& dm_;
    DataGrid* const picked_;
    SeatedParty party_;
};

}  // namespace mensaro
