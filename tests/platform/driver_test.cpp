// The test driver itself: what it leaves behind when a test ends in the middle of a handler.
#include "support/driver.h"

#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace mensaro {
namespace {

// Its button holds a dialog of the window as a local variable while it works a while, running the events
// meanwhile, as an import that shows its progress does.
class BusyWindow : public QWidget {
public:
    BusyWindow(bool* ended, QWidget* parent) : QWidget(parent) {
        setObjectName("busy");
        auto* button = new QPushButton("导入", this);
        (new QVBoxLayout(this))->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, ended] {
            QDialog progress(this);
            QEventLoop work;
            QTimer::singleShot(300, &work, &QEventLoop::quit);
            work.exec();
            *ended = true;
        });
    }
};

TEST(Driver, DeletesItsWindowsOnlyOnceTheirHandlersHaveEnded) {
    bool ended = false;
    QPointer<QWidget> window;
    {
        Driver ui;
        window = &ui.Open<BusyWindow>(&ended);
        ui.Click("导入");
        EXPECT_FALSE(ended);
    }
    EXPECT_TRUE(ended);
    EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace mensaro
