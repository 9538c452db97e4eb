// The buttons for a grid's current line, which show while the grid or they have the focus.
#pragma once

#include <QTimer>

#include "platform/ui/data_grid.h"
#include "platform/ui/look.h"

namespace mensaro {

// It lingers for a second, so that nothing moves under a finger that has just left the grid.
class LinePanel : public QFrame {
public:
    // The grid's rows have sp_mingcheng.
    explicit LinePanel(DataGrid* grid);

    void AddButton(const QString& text, const QString& icon, Action action);

private:
    QWidget* buttons_;
    QTimer linger_;
};

}  // namespace mensaro
