// Makes, changes or shows one reservation.
#pragma once

#include "platform/ui/data_grid.h"
#include "platform/ui/form_dialog.h"
#include "tableservice/reservations/reservation.h"

namespace mensaro {

// Defined in the .cpp file; the declaration is enough for the two pointers below.
class MomentEdit;

class Tkhydtw_frm : public FormDialog {
public:
    // View builds the same window as Edit, then hides the buttons except for cancelling and blocks
    // input.
    enum class Mode { Edit, View };

    // The id 0 is a new reservation.
    Tkhydtw_frm(Tdm& dm, int reservation_id, Mode mode, QWidget* parent);

private:
    QWidget* NewCustomerGroup(const Reservation& stored);
    Reservation Draft() const;
    void ShowLists(const Reservation& draft);
    void UpdateTimeLock();
    void MakeReadOnly();

    void AddTables();
    void RemoveTable();
    void AddDishes();
    void RemoveDish();
    void Save();

    Tdm& dm_;
    const int reservation_id_;
    Form* customer_ = nullptr;
    // Both are null until NewCustomerGroup has run, and UpdateTimeLock uses them.
    MomentEdit* arrival_ = nullptr;
    MomentEdit* lapse_ = nullptr;
    DataGrid* tables_ = nullptr;
    DataGrid* dishes_ = nullptr;
};

}  // namespace mensaro
