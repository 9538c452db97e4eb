/*
 * Runs handlers so that an exception ends in a message box, and ties such handlers to clicks, menu
 * items, keys and the loss of focus. Clicks and menu items come in through Connect, keys and focus
 * through event filters that are children of the widget they watch and are deleted with it. Both
 * ways lead to Guarded.
 */
#include "platform/ui/guard.h"

#include <QKeyEvent>

#include "platform/error.h"
#include "platform/ui/messages.h"

namespace mensaro {
namespace {

class KeyFilter : public QObject {
public:
    KeyFilter(QWidget* widget, Qt::Key key, Action action)
        : QObject(widget), key_(key), action_(std::move(action)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* widget, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries KeypadModifier, so that flag is masked out. With Ctrl, Shift
        // or Alt the key passes on untouched.
        if (press->key() != key_ || (press->modifiers() & ~Qt::KeypadModifier)) return false;
        Guarded(static_cast<QWidget*>(widget), action_);
        // The key is used up even if the action failed; otherwise Enter could go on to press a
        // dialog's default button.
        return true;
    }

private:
    Qt::Key key_;
    Action action_;
};

class LeaveFilter : public QObject {
public:
    LeaveFilter(QWidget* widget, Action action) : QObject(widget), action_(std::move(action)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* widget, QEvent* event) override {
        if (event->type() != QEvent::FocusOut) return false;
        // Another window or a menu taking the focus for a while is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Guarded(static_cast<QWidget*>(widget), action_);
        // The widget still has to see the event to finish its own loss of focus.
        return false;
    }

private:
    Action action_;
};

}  // namespace

bool Guarded(QWidget* parent, const Action& action) {
    QString text;
    bool refused = false;
    try {
        action();
        return true;
    } catch (const Refusal& refusal) {
        text = refusal.Text();
        refused = true;
    } catch (const std::exception& error) {
        text = error.what();
    }
    // A handler can run before its window is shown; the box then gets no parent.
    QWidget* window = parent && parent->window()->isVisible() ? parent->window() : nullptr;
    refused ? ShowMessage(window, text) : ShowError(window, text);
    return false;
}

void OnClick(QAbstractButton* button, Action action) {
    Connect(button, &QAbstractButton::clicked, button, std::move(action));
}

QAction* AddAction(QMenu* menu, const QString& text, Action action) {
    QAction* item = menu->addAction(text);
    // A menu is a window of its own, so its parent is the better context: Guarded then puts the
    // box over the window the menu belongs to.
    Connect(item, &QAction::triggered, menu->parent() ? menu->parent() : menu, std::move(action));
    return item;
}

void OnEnter(QWidget* widget, Action action) {
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so each needs its
    // own filter.
    OnKeyPress(widget, Qt::Key_Return, action);
    OnKeyPress(widget, Qt::Key_Enter, action);
}

void OnKeyPress(QWidget* widget, Qt::Key key, Action action) {
    new KeyFilter(widget, key, std::move(action));
}

void OnLeave(QWidget* widget, Action action) {
    new LeaveFilter(widget, std::move(action));
}

}  // namespace mensaro
