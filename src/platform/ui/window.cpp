/*
 * Builds a dialog as a stretching column of parts over a button row that exists from the first
 * AddButton on, and adds keyboard handling and a one-time action after showing.
 */
#include "platform/ui/window.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>

namespace mensaro {

Window::Window(const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent), body_(new QVBoxLayout) {
    setObjectName(name);
    setWindowTitle(caption);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(14, 14, 14, 14);
    frame->setSpacing(14);
    frame->addLayout(body_, 1);
    body_->setSpacing(10);
}

QPushButton* Window::AddButton(const QString& text, Action action, const QString& icon) {
    if (!buttons_) {
        buttons_ = new QHBoxLayout;
        buttons_->setSpacing(8);
        buttons_->addStretch();
        // The cast holds because the constructor installs a QVBoxLayout as the window's layout.
        static_cast<QBoxLayout*>(layout())->addLayout(buttons_);
    }
    QPushButton* button = NewButton(text, icon, std::move(action));
    button->setMinimumWidth(std::max(88, button->sizeHint().width()));
    buttons_->addWidget(button);
    return button;
}

void Window::OnKey(const QKeySequence& key, Action action) {
    Connect(new QShortcut(key, this), &QShortcut::activated, this, std::move(action));
}

void Window::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return QDialog::keyPressEvent(event);
    if (event->isAutoRepeat()) return;  // a key held too long would run on to "确定" and press it
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
        button->click();
    } else {
        focusNextChild();
    }
}

void Window::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The exchange empties on_shown_, so hiding and showing the window again does not repeat the
    // action. The zero timer delays it until control is back in the event loop, and `this` as
    // context cancels it if the window is destroyed first.
    if (Action action = std::exchange(on_shown_, {})) {
        QTimer::singleShot(0, this, [this, action] { Guarded(this, action); });
    }
}

}  // namespace mensaro
