// The base of every dialog: parts stacked from the top, a row of buttons below, Esc to close.
#pragma once

#include <QBoxLayout>
#include <QDialog>

#include "platform/error.h"
#include "platform/ui/guard.h"
#include "platform/ui/look.h"
#include "platform/ui/messages.h"

namespace mensaro {

// A window loads its data in its constructor, so that one that cannot load never appears.
class Window : public QDialog {
public:
    // `name` is the object name, and the section of a saved grid layout: the class name without its "T".
    Window(const QString& name, const QString& caption, QWidget* parent);

    // Whether the window was closed with OK.
    bool ShowModal() { return exec() == Accepted; }

protected:
    template <class T>
    T* Add(T* part, int stretch = 0) {
        body_->addWidget(part, stretch);
        return part;
    }
    // Before all parts added so far, those of a base class included.
    template <class T>
    T* AddAbove(T* part) {
        body_->insertWidget(0, part);
        return part;
    }
    // Adds to the row at the bottom right.
    QPushButton* AddButton(const QString& text, Action action, const QString& icon = {});
    // A key that works wherever the focus is.
    void OnKey(const QKeySequence& key, Action action);
    // Runs once the window is on the screen, for what has to talk to the user.
    void OnShown(Action action) { on_shown_ = std::move(action); }

    // Enter presses the button that has the focus, and otherwise moves on to the next control.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* body_;
    QHBoxLayout* buttons_ = nullptr;
    Action on_shown_;
};

}  // namespace mensaro
