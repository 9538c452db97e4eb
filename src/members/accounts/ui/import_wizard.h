// Imports members from a spreadsheet in four steps: file, preview, mapping, import.
#pragma once

#include <QProgressBar>
#include <QStackedWidget>

#include "members/accounts/new_members.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/fields.h"
#include "platform/ui/window.h"

class QScrollArea;

namespace mensaro {

class Tkh_dr_frm : public Window {
public:
    Tkh_dr_frm(Tdm& dm, int cardkindno, QWidget* parent);

private:
    // Also the page indexes of pages_, so the order must match the one in which the constructor
    // adds the pages.
    enum Step { File, Preview, Mapping, Import };

    void GoTo(int step);
    void Next();
    void ReadSheet();
    void OfferMapping();
    void TakeMapping();
    void RunImport();

    Tdm& dm_;
    MemberImport import_;
    QLabel* heading_;
    QStackedWidget* pages_;
    QLineEdit* file_;
    DataGrid* preview_;
    QScrollArea* mapping_;
    // One for each title of the sheet, in column order. They belong to the form inside mapping_
    // and are deleted with it.
    QList<ChoiceBox*> choices_;
    DataGrid* imported_;
    QProgressBar* progress_;
    QPushButton* back_;
    QPushButton* next_;
    QPushButton* run_;
};

}  // namespace mensaro
