// No exception may cross Qt's event loop, so every handler runs inside the guard, which shows the error.
#pragma once

#include <QAbstractButton>
#include <QMenu>

#include <functional>
#include <tuple>

namespace mensaro {

using Action = std::function<void()>;

// Runs `action` and tells whether it succeeded. A Refusal is shown as a message, any other exception as an
// error.
bool Guarded(QWidget* parent, const Action& action);

// QObject::connect through the guard. The handler takes the signal's first argument, its first two, or none.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection Connect(const Sender* sender, Signal signal, QObject* context, Handler handler) {
    const auto call = [handler](const auto&... arguments) {
        if constexpr (std::is_invocable_v<const Handler&>) {
            handler();
        } else {
            const auto all = std::tie(arguments...);
            if constexpr (std::is_invocable_v<const Handler&, decltype(std::get<0>(all))>) {
                handler(std::get<0>(all));
            } else {
                handler(std::get<0>(all), std::get<1>(all));
            }
        }
    };
    return QObject::connect(sender, signal, context, [context, call](const auto&... arguments) -> void {
        Guarded(qobject_cast<QWidget*>(context), [&] { call(arguments...); });
    });
}

void OnClick(QAbstractButton* button, Action action);
QAction* AddAction(QMenu* menu, const QString& text, Action action);
// Enter in `widget` runs the action and goes no further.
void OnEnter(QWidget* widget, Action action);
// Likewise any other key, while `widget` has the focus.
void OnKeyPress(QWidget* widget, Qt::Key key, Action action);
// The focus moving from `widget` to another control runs the action, whether or not anything was typed.
void OnLeave(QWidget* widget, Action action);

}  // namespace mensaro
