/*
 * Lays fields out in a grid and carries values between them and a Row by object name. Place puts a
 * field into the next free cell and, if it is named, records it in fields_, the list that Load,
 * Entered and CheckNumbers walk. A field therefore needs its name before it is added.
 */
#include "platform/ui/form.h"

#include "platform/error.h"
#include "platform/text/strings.h"

namespace mensaro {

Form::Form(int columns) : grid_(new QGridLayout(this)), columns_(columns) {
    grid_->setContentsMargins({});
    grid_->setSpacing(8);
    grid_->setAlignment(Qt::AlignTop);
    // Each form column is a pair of grid columns, caption at 2n and field at 2n + 1. Only the
    // field's column stretches.
    for (int column = 0; column < columns_; ++column) grid_->setColumnStretch(2 * column + 1, 1);
}

void Form::Place(const QString& label, QWidget* field, bool wide) {
    // Skips to the start of the next line unless already at one. With 3 columns and next cell 4,
    // it adds (3 - 1) % 3 = 2 and goes on at 6; at cell 3 the outer remainder turns 3 into 0.
    if (wide) next_cell_ += (columns_ - next_cell_ % columns_) % columns_;
    const int line = next_cell_ / columns_;
    const int column = 2 * (next_cell_ % columns_);
    next_cell_ += wide ? columns_ : 1;

    if (wide && label.isEmpty()) {
        grid_->addWidget(field, line, 0, 1, 2 * columns_);
    } else {
        // A narrow field without a label still gets an empty caption, which LabelOf can return.
        auto* caption = new QLabel(label);
        caption->setIndent(column > 0 ? 10 : 0);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels_[field] = caption;
        grid_->addWidget(caption, line, column);
        grid_->addWidget(field, line, column + 1, 1, wide ? 2 * columns_ - 1 : 1);
    }
    if (!field->objectName().isEmpty()) fields_ << field;
}

void Form::AddBeside(QWidget* control, QWidget* field) {
    // Takes the caption's place in the cell that Place is about to fill, so it must run before
    // next_cell_ moves on. The empty caption is then removed, and LabelOf gives null for this
    // field.
    grid_->addWidget(control, next_cell_ / columns_, 2 * (next_cell_ % columns_));
    Place({}, field, false);
    delete labels_.take(field);
}

QLineEdit* Form::AddText(const QString& name, const QString& label, int max_length) {
    return Add(label, NewEdit(name, max_length));
}

NumberEdit* Form::AddNumber(const QString& name, const QString& label, const QString& initial,
                            const NumberShape& shape) {
    auto* edit = Add(label, new NumberEdit(name, shape));
    edit->setText(initial);
    return edit;
}

QCheckBox* Form::AddCheck(const QString& name, const QString& text, bool checked) {
    return Add({}, NewCheckBox(name, text, checked));
}

QPlainTextEdit* Form::AddMemo(const QString& name, const QString& label, int max_length) {
    auto* memo = AddWide(label, Named(name, new QPlainTextEdit));
    memo->setTabChangesFocus(true);
    memo->setFixedHeight(72);
    // QPlainTextEdit has no maximum length of its own. Setting the cut text fires this handler
    // again, which returns at once because the text now fits. It also puts the cursor at the
    // start, so it is moved back to the end.
    connect(memo, &QPlainTextEdit::textChanged, memo, [memo, max_length] {
        if (memo->toPlainText().size() <= max_length) return;
        memo->setPlainText(memo->toPlainText().left(max_length));
        memo->moveCursor(QTextCursor::End);
    });
    return memo;
}

QLabel* Form::AddValue(const QString& name, const QString& label) {
    return Add(label, Named(name, NewLabel({}, "value")));
}

QLineEdit* Form::AddPinyin(const QString& label, QLineEdit* source) {
    QLineEdit* pinyin = AddText("pinyin", label);
    pinyin->setReadOnly(true);
    pinyin->setFocusPolicy(Qt::NoFocus);
    // textEdited fires for typing but not for setText, so loading a row into the source does not
    // overwrite the loaded pinyin.
    Connect(source, &QLineEdit::textEdited, this,
            [pinyin](const QString& text) { pinyin->setText(ToPinyinInitials(text)); });
    return pinyin;
}

QLabel* Form::AddUnit(QWidget* field, const QString& text) {
    QLabel* unit = NewLabel(text);
    QWidget* pair = SideBySide({unit});
    // replaceWidget puts the pair into the field's cell and hands back the old layout item, which
    // the caller must delete. The field itself survives and moves into the pair, before the unit.
    delete grid_->replaceWidget(field, pair);
    static_cast<QBoxLayout*>(pair->layout())->insertWidget(0, field, 1);
    return unit;
}

void Form::SetShown(QWidget* field, bool shown) {
    (field->parentWidget() == this ? field : field->parentWidget())->setVisible(shown);  // with its unit
    // Fields from AddBeside and wide ones without a label have no caption.
    if (QLabel* label = LabelOf(field)) label->setVisible(shown);
}

void Form::Load(const Row& row) {
    for (QWidget* field : fields_) {
        if (row.Has(field->objectName())) SetValue(field, row[field->objectName()]);
    }
}

Row Form::Entered() const {
    Row row;
    for (const QWidget* field : fields_) {
        const Value value = ValueOf(field);
        if (!value.IsNull() && !qobject_cast<const QLabel*>(field)) row.Set(field->objectName(), value);
    }
    return row;
}

void Form::CheckNumbers(const QHash<QString, QString>& refusals) const {
    for (QWidget* field : fields_) {
        auto* number = qobject_cast<NumberEdit*>(field);
        // isVisibleTo asks about visibility within the form, so the check also works while the
        // form itself is not on screen.
        if (!number || number->isReadOnly() || !number->isEnabled() || !number->isVisibleTo(this)) continue;
        // Tests for the presence of a number, so a valid 0 passes.
        if (number->Checked()) continue;
        number->setFocus();
        number->selectAll();
        throw Refusal(refusals.value(number->objectName(), kNumberRefusal));
    }
}

}  // namespace mensaro
