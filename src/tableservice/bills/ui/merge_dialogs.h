// The dialogs that merge and split bills.
#pragma once

#include <QTreeWidget>

#include "platform/ui/data_grid.h"
#include "platform/ui/form_dialog.h"
#include "tableservice/bills/merged_bills.h"

namespace mensaro {

class Thbzd_frm : public FormDialog {
public:
    // `first` starts in the merge area; it may be empty.
    Thbzd_frm(Tdm& dm, WholeBill first, QWidget* parent);

private:
    void Choose(const Row& bill);
    void TakeBack();
    void Search();
    void ShowCandidates();

    const Rows candidates_;
    DataGrid* const left_;
    DataGrid* const right_;
    QLineEdit* const search_;
    QString searched_;
};

// Each merged bill is split by itself and reported by itself; the dialog then closes with OK in any case.
class Tcfzd_frm : public FormDialog {
public:
    // The member bill `xs_id` starts in the split area; it may be 0.
    Tcfzd_frm(Tdm& dm, int xs_id, QWidget* parent);

private:
    void ChooseCurrent();
    void Relabel();
    void Split(Tdm& dm, const MergedBill& bill);

    const QList<MergedBill> bills_;
    QTreeWidget* const tree_;
    DataGrid* const right_;
};

}  // namespace mensaro
