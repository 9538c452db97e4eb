/*
 * Lines up buttons, menus and labelled fields in one row. The constructor puts a stretch at the
 * end, and each later item is inserted just before it, at count() - 1, so the stretch must stay
 * last.
 */
#include "platform/ui/command_bar.h"

#include <QLineEdit>

namespace mensaro {

CommandBar::CommandBar() : line_(new QHBoxLayout(this)) {
    line_->setContentsMargins({});
    line_->setSpacing(6);
    line_->addStretch(0);  // keeps everything to the left until AddStretch is called
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QPushButton* CommandBar::AddButton(const QString& text, const QString& icon, Action action) {
    return AddField({}, NewButton(text, icon, std::move(action)));
}

QMenu* CommandBar::AddMenu(const QString& text, const QString& icon) {
    QPushButton* button = AddButton(text, icon, {});
    button->setMenu(new QMenu(button));
    return button->menu();
}

void CommandBar::AddStretch() {
    // With factor 1 against 0 for the last stretch, this one takes the spare width and pushes what
    // follows to the right.
    line_->insertStretch(line_->count() - 1, 1);
}

void CommandBar::Place(const QString& label, QWidget* field) {
    if (!label.isEmpty()) {
        QLabel* caption = NewLabel(label);
        // A count of 1 means only the stretch is there: the first caption needs no gap before it.
        caption->setIndent(line_->count() > 1 ? 4 : 0);
        line_->insertWidget(line_->count() - 1, caption);
    }
    if (qobject_cast<QLineEdit*>(field)) {
        field->setMinimumWidth(90);
        field->setMaximumWidth(170);
    }
    line_->insertWidget(line_->count() - 1, field);
}

}  // namespace mensaro
