// A line of buttons, menus and labelled fields.
#pragma once

#include <QBoxLayout>

#include "platform/ui/look.h"

namespace mensaro {

class CommandBar : public QWidget {
public:
    CommandBar();

    QPushButton* AddButton(const QString& text, const QString& icon, Action action);
    // A button that drops the returned menu down.
    QMenu* AddMenu(const QString& text, const QString& icon);
    template <class T>
    T* AddField(const QString& label, T* field) {
        Place(label, field);
        return field;
    }
    // What is added after this goes to the right end.
    void AddStretch();

private:
    void Place(const QString& label, QWidget* field);

    QHBoxLayout* line_;
};

}  // namespace mensaro
