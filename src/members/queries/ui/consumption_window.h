// The settled bills of a range of days and the dishes on them, of one member or of everybody.
#pragma once

#include "core/tdm.h"
#include "platform/ui/query_window.h"

namespace mensaro {

class Thy_xftj_frm : public QueryWindow {
public:
    Thy_xftj_frm(Tdm& dm, QWidget* parent);

private:
    void AddMemberSearch();
    QWidget* NewChoicePanel();
    void AddResults();

    void Search();
    void Choose(int member_id);
    void Query();

    Tdm& dm_;
    int member_id_ = 0;
    QLineEdit* edthymc_ = nullptr;
    QWidget* choice_panel_ = nullptr;
    DataGrid* choices_;
    QLabel* member_panel_;
    DataGrid* bills_;
    DataGrid* goods_;
    DataGrid* lines_;
};

}  // namespace mensaro
