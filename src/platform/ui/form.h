// Labelled fields in one or more columns, loaded from and read into a row by their names.
#pragma once

#include <QGridLayout>
#include <QPlainTextEdit>

#include "platform/ui/fields.h"
#include "platform/ui/look.h"

namespace mensaro {

class Form : public QWidget {
public:
    // Fields fill each line from the left, `columns` to a line.
    explicit Form(int columns = 1);

    // Any control. One that has an object name takes part in Load and Entered.
    template <class T>
    T* Add(const QString& label, T* field) {
        Place(label, field, false);
        return field;
    }
    // Takes a whole line.
    template <class T>
    T* AddWide(const QString& label, T* field) {
        Place(label, field, true);
        return field;
    }

    // Lets a control that stands inside another take part in Load and Entered.
    template <class T>
    T* Include(T* field) {
        fields_ << field;
        return field;
    }

    // A field with a tick box or another control in place of its label.
    void AddBeside(QWidget* control, QWidget* field);

    QLineEdit* AddText(const QString& name, const QString& label, int max_length = kNameLength);
    NumberEdit* AddNumber(const QString& name, const QString& label, const QString& initial = "0",
                          const NumberShape& shape = NumberShape::Money());
    QCheckBox* AddCheck(const QString& name, const QString& text, bool checked = false);
    QPlainTextEdit* AddMemo(const QString& name, const QString& label, int max_length = 240);
    // A value that is only shown.
    QLabel* AddValue(const QString& name, const QString& label);
    // A read-only field "pinyin" that follows what is typed into `source`.
    QLineEdit* AddPinyin(const QString& label, QLineEdit* source);
    void AddHint(const QString& text) { AddWide({}, NewLabel(text, "hint")); }

    // Puts a unit or a short note after a field that has been added.
    QLabel* AddUnit(QWidget* field, const QString& text);

    // Puts a red star before the field's label. Checking it is the rule's job.
    template <class T>
    T* Required(T* field) {
        LabelOf(field)->setText("<span style='color:#B3261E'>* </span>" +
                                LabelOf(field)->text().toHtmlEscaped().replace(' ', "&nbsp;"));
        return field;
    }
    QLabel* LabelOf(const QWidget* field) const { return labels_.value(field); }
    void SetShown(QWidget* field, bool shown);

    // Fields that the row lacks stay as they are.
    void Load(const Row& row);
    // The values of all named fields but those that are only shown.
    Row Entered() const;
    // Refuses the first number field that can be typed into and does not hold a number of its shape, an
    // empty one too, with its text in `refusals` or "请输入正确的数字", and puts the cursor there. Call it
    // before Entered where a number that is not typed right must not read as 0.
    void CheckNumbers(const QHash<QString, QString>& refusals = {}) const;

private:
    void Place(const QString& label, QWidget* field, bool wide);

    QGridLayout* grid_;
    const int columns_;
    int next_cell_ = 0;
    QList<QWidget*> fields_;
    QHash<const QWidget*, QLabel*> labels_;
};

}  // namespace mensaro
