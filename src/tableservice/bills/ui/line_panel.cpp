/*
 * Shows a row of buttons while a grid or the buttons have the focus, and hides it after a delay.
 * The constructor makes all the connections: the grid's current line sets the name, and the
 * application's focus drives the timer.
 */
#include "tableservice/bills/ui/line_panel.h"

#include <QBoxLayout>

namespace mensaro {
namespace {

constexpr int kLingerMilliseconds = 1000;

}  // namespace

LinePanel::LinePanel(DataGrid* grid) : buttons_(SideBySide({})) {
    setObjectName("line_panel");
    QLabel* dish = Named("line_name", NewLabel({}, "section"));
    dish->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(dish);
    layout->addWidget(buttons_);
    hide();

    connect(grid, &DataGrid::CurrentChanged, dish,
            [grid, dish] { dish->setText(grid->Current().value_or(Row()).Optional("sp_mingcheng").Text()); });
    linger_.setSingleShot(true);
    linger_.setInterval(kLingerMilliseconds);
    connect(&linger_, &QTimer::timeout, this, &QWidget::hide);
    // With the timer as context, the connection ends when the members are destroyed, before the
    // widget beneath them.
    connect(qApp, &QApplication::focusChanged, &linger_, [this, grid](QWidget*, QWidget* now) {
        if (!now || now->window() != window()) return;  // a dialog or a menu, from which the focus comes back
        if (grid->isAncestorOf(now) || isAncestorOf(now)) {
            linger_.stop();
            show();
        } else if (!linger_.isActive()) {
            // A running timer is not restarted, so moving between other widgets does not prolong
            // the wait.
            linger_.start();
        }
    });
}

void LinePanel::AddButton(const QString& text, const QString& icon, Action action) {
    QPushButton* button = NewButton(text, icon, std::move(action));
    button->setFixedHeight(42);
    buttons_->layout()->addWidget(button);
}

}  // namespace mensaro
