// The controls that hold one value each. Each takes its object name, which is also its name in a Form's row.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QSpinBox>

#include "platform/db/row.h"
#include "platform/ui/guard.h"

class QButtonGroup;

namespace mensaro {

inline constexpr int kNameLength = 50;

QLineEdit* NewEdit(const QString& name, int max_length = kNameLength);
QSpinBox* NewSpinBox(const QString& name, int least, int most, int value);
QCheckBox* NewCheckBox(const QString& name, const QString& text, bool checked = false);
QDateEdit* NewDateEdit(const QString& name, QDate date);
QTimeEdit* NewTimeEdit(const QString& name, QTime time);
QDateTimeEdit* NewDateTimeEdit(const QString& name, const QDateTime& time);

// Limits an edit to digits, one point and two decimals.
void FilterMoneyKey(QLineEdit* edit);
void FilterDigitKey(QLineEdit* edit);

// Takes any text, so that the rule can say what is wrong with it.
class NumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberEdit(const QString& name);

    double Number() const;  // 0 for a text that is no number
    std::optional<double> Parsed() const;
    void SetNumber(double number);
    void SetMoney(double amount);
};

class PasswordEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit PasswordEdit(const QString& name);

    // Stands for a stored password, which cannot be shown. The first key replaces the whole placeholder.
    void ShowPlaceholder();
    // Nothing while the placeholder is untouched.
    std::optional<QString> NewPassword() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool placeholder_ = false;
};

// A drop-down list of texts, or of things with an id and a name.
class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceBox(const QString& name, const QStringList& texts = {});

    // What is chosen when the choice is no longer offered.
    enum class Otherwise { FirstEntry, Nothing };

    // Both keep the choice where it is still offered.
    template <class Items>
    void SetItems(const Items& items, Otherwise otherwise = Otherwise::FirstEntry) {
        Rows rows;
        for (const auto& item : items) rows << Row{{"id", item.id}, {"mingcheng", item.mingcheng}};
        SetRows(rows, "mingcheng", otherwise);
    }
    void SetRows(const Rows& rows, const QString& text_field = "mingcheng",
                 Otherwise otherwise = Otherwise::FirstEntry);
    // When nothing is chosen, chooses the first entry, if there is one.
    ChoiceBox* ChooseFirstIfNone();

    bool HasIds() const { return has_ids_; }
    int CurrentId() const { return currentData().toInt(); }  // 0 for none
    // An id that is not offered leaves nothing chosen.
    void SelectId(int id) { setCurrentIndex(findData(id)); }

private:
    bool has_ids_ = false;
};

// Radio buttons, of which the first starts checked.
class RadioGroup : public QWidget {
    Q_OBJECT
public:
    RadioGroup(const QString& name, const QStringList& texts, Qt::Orientation orientation = Qt::Horizontal);

    int Index() const;
    QString Text() const;
    void SetIndex(int index);
    // Leaves no button checked: the index is then -1 and the text empty.
    void ClearChoice();
    QAbstractButton* Button(int index) const;

signals:
    void Changed(int index);

private:
    QButtonGroup* buttons_;
};

// The value of any control above, of a QPlainTextEdit or of a QLabel. A ChoiceBox gives its id or else its
// text, a RadioGroup its index.
Value ValueOf(const QWidget* field);
void SetValue(QWidget* field, const Value& value);

}  // namespace mensaro
