// The viewer of the operation log, with a tree of the days that have entries.
#pragma once

#include <QTreeWidget>

#include "platform/ui/query_window.h"
#include "settings/maintenance/operation_log.h"

namespace mensaro {

class Trecord_frm : public QueryWindow {
public:
    Trecord_frm(Tdm& dm, QWidget* parent);

private:
    void AddPresets();
    QTreeWidget* NewDayTree();
    void ShowDays(const DayRange& days);
    void Query();
    void ClearShown();

    Tdm& dm_;
    ChoiceBox* operator_;
    DataGrid* grid_;
    OperationLogFilter shown_;
};

}  // namespace mensaro
