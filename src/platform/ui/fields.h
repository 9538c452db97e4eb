// The controls that hold one value each. Each takes its object name, which is also its name in a Form's row.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QValidator>

#include "platform/db/row.h"
#include "platform/text/numbers.h"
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

// Keeps from being typed what can never become a number of the shape: letters, separators, blanks inside, a
// sign that the shape does not allow, a decimal too many, a figure above its most. Full-width digits, point
// and minus turn into ASCII as they are typed. A point may be typed into a whole number, so that "12.5" typed
// as guests stays 12 and does not become 125. What is not yet a number of the shape ("", "-", "0" where 1 is
// the least) is still acceptable, so that Enter reaches the window, which refuses it with its own message.
class NumberValidator : public QValidator {
    Q_OBJECT
public:
    NumberValidator(const NumberShape& shape, QObject* parent);

    const NumberShape& Shape() const { return shape_; }
    State validate(QString& input, int& position) const override;

private:
    NumberShape shape_;
};

// Limits an edit to money: digits, one point and two decimals, at most 99,999,999.99.
void FilterMoneyKey(QLineEdit* edit);
// Limits an edit to digits, such as a code of digits; leading zeros stay.
void FilterDigitKey(QLineEdit* edit);

// An edit for a number of one shape, money unless told otherwise. Its validator keeps out what cannot be
// typed; what it holds is read by the strict parser and checked by the window:
//
//   const double paid = paid_->CheckedNumber("请填写正确的支付金额");  // refused when empty or out of shape
//
// An emptied edit is refused, unless it is given a meaning where nothing typed books nothing unmeant:
//
//   edit->SetEmptyMeans(0);                  an opening balance, a lower limit
//   price->SetEmptyMeans(dish_price);        a line's price: the list price, or the price it had
class NumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberEdit(const QString& name, const NumberShape& shape = NumberShape::Money());

    const NumberShape& Shape() const { return shape_; }
    NumberEdit* SetShape(const NumberShape& shape);
    // What the edit reads as while it is empty, shown greyed in it; nothing, the default, refuses it.
    NumberEdit* SetEmptyMeans(std::optional<double> value);
    std::optional<double> EmptyMeans() const { return empty_means_; }

    // 0 for a text that is no number, whatever the shape; what an emptied edit means, where it means one.
    double Number() const;
    std::optional<double> Parsed() const;  // nothing for a text that is no number, whatever the shape
    // Nothing when the text is no number or outside the shape, or empty without a meaning.
    std::optional<double> Checked() const;
    // The number, or a Refusal with `refusal` ("请输入正确的数字" when empty) where Checked gives nothing.
    double CheckedNumber(const QString& refusal = {}) const;
    bool IsBlank() const { return text().trimmed().isEmpty(); }

    // Shows the number whole, however long: a figure set by code is never cut. One that is outside the shape
    // is refused when it is read.
    void SetNumber(double number);
    void SetMoney(double amount);

private:
    NumberShape shape_;
    NumberValidator* validator_ = nullptr;
    std::optional<double> empty_means_;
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
