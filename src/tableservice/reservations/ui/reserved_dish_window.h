// The reserved dishes of some tables, to be looked over before they go on the bills.
#pragma once

#include "core/tdm.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

// By itself, OK means that the lines are to be served. Embedded, it has neither buttons nor package parts.
class Tyd_xzxf_frm : public FormDialog {
public:
    enum class Use { Standalone, Embedded };

    Tyd_xzxf_frm(Tdm& dm, Use use, QWidget* parent);

    // `tables` have zy_id and zbianhao. Whatever was edited before is forgotten.
    void Load(int reservation_id, const Rows& tables);
    Rows Lines() const;
    int WarehouseId() const { return warehouse_->CurrentId(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowLine();

    Tdm& dm_;
    const Use use_;
    ChoiceBox* const warehouse_;
    DataGrid* const lines_;
    DataGrid* const parts_;
    QWidget* const part_group_;
    int reservation_id_ = 0;
    Rows tables_;
    QSet<int> short_item_ids_;
};

}  // namespace mensaro
