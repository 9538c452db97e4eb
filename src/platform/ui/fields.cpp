/*
 * Builds the controls that hold one value each and converts between them and a Value. A number is
 * handled in two stages: the validator filters loosely while the user types, and the strict test
 * against the shape comes when Checked or CheckedNumber reads the text. ValueOf and SetValue pick
 * the conversion by the control's runtime type, so the order of their tests matters. Text set by
 * code does not have to pass the validator, which is why reading checks again.
 */
#include "platform/ui/fields.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/ui/look.h"

namespace mensaro {
namespace {

// Returns the type it was given, so that a QDateEdit does not come back as its base QDateTimeEdit.
template <class Edit>
Edit* WithFormat(Edit* edit, const QString& name, const QString& format) {
    edit->setDisplayFormat(format);
    edit->setCalendarPopup(true);
    return Named(name, edit);
}

// True for an empty text too, which lets "12." and ".5" through with one side of the point
// missing. Only ASCII digits count, so full-width ones must have been converted before.
bool IsDigits(QStringView text) {
    return std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
}

class DigitValidator : public QValidator {
public:
    using QValidator::QValidator;

    // The conversion only shortens a text by trimming it, so a different length means a blank at
    // an end, and "12 " is refused. Otherwise the length is unchanged, the cursor position still
    // fits, and the ASCII form replaces what was typed.
    State validate(QString& input, int&) const override {
        const QString plain = PlainNumberText(input);
        if (plain.size() != input.size() || !IsDigits(plain)) return Invalid;
        input = plain;
        return Acceptable;
    }
};

}  // namespace

QLineEdit* NewEdit(const QString& name, int max_length) {
    auto* edit = Named(name, new QLineEdit);
    edit->setMaxLength(max_length);
    return edit;
}

QSpinBox* NewSpinBox(const QString& name, int least, int most, int value) {
    auto* box = Named(name, new QSpinBox);
    // The range comes first: a new QSpinBox runs from 0 to 99 and would cut a value of 150 to 99.
    box->setRange(least, most);
    box->setValue(value);
    return box;
}

QCheckBox* NewCheckBox(const QString& name, const QString& text, bool checked) {
    auto* box = Named(name, new QCheckBox(text));
    box->setChecked(checked);
    return box;
}

QDateEdit* NewDateEdit(const QString& name, QDate date) {
    return WithFormat(new QDateEdit(date), name, kDateFormat);
}

QTimeEdit* NewTimeEdit(const QString& name, QTime time) {
    return WithFormat(new QTimeEdit(time), name, kTimeFormat);
}

QDateTimeEdit* NewDateTimeEdit(const QString& name, const QDateTime& time) {
    return WithFormat(new QDateTimeEdit(time), name, kDateTimeFormat);
}

NumberValidator::NumberValidator(const NumberShape& shape, QObject* parent)
    : QValidator(parent), shape_(shape) {}

// Answers Invalid or Acceptable but never Intermediate, because QLineEdit holds back returnPressed
// while its text is intermediate.
QValidator::State NumberValidator::validate(QString& input, int& position) const {
    const QString plain = PlainNumberText(input);  // trimmed, and otherwise a character for a character
    const qsizetype blanks =
        std::ranges::find_if(input, [](QChar c) { return !c.isSpace(); }) - input.begin();
    // Moves the cursor left by the leading blanks that were trimmed: in "  12" with the cursor at
    // 3, two blanks go and it lands at 1, still between the digits. The clamp covers a cursor that
    // stood within the blanks.
    position = int(std::clamp<qsizetype>(position - blanks, 0, plain.size()));
    input = plain;

    const bool sign = input.startsWith('-');
    if (sign && !shape_.AllowsSign()) return Invalid;
    const QStringView figure = QStringView(input).mid(sign ? 1 : 0);
    const qsizetype point = figure.indexOf('.');
    const QStringView decimals = point < 0 ? QStringView() : figure.mid(point + 1);
    // A second point falls into the decimals and fails as a non-digit. With 0 decimals "12."
    // passes, as nothing follows the point, but the 5 of "12.5" makes one decimal too many and is
    // refused.
    if (!IsDigits(figure.left(point < 0 ? figure.size() : point)) || !IsDigits(decimals) ||
        decimals.size() > shape_.decimals)
        return Invalid;
    // Typing on can only take a figure further from zero.
    const std::optional<double> number = ParseNumber(input);
    // Each sign is held only against the limit on its own side of zero. With a least of 10 and a
    // most of 50, "5" passes because it can still become "50", while "51" is refused.
    if (number && ((*number > 0 && *number > shape_.most) || (*number < 0 && *number < shape_.least)))
        return Invalid;
    return Acceptable;
}

void FilterMoneyKey(QLineEdit* edit) {
    // The edit becomes the validator's parent, as setValidator does not take ownership.
    edit->setValidator(new NumberValidator(NumberShape::Money(), edit));
}

void FilterDigitKey(QLineEdit* edit) {
    edit->setValidator(new DigitValidator(edit));
}

NumberEdit::NumberEdit(const QString& name, const NumberShape& shape) {
    setObjectName(name);
    setAlignment(Qt::AlignRight);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    SetShape(shape);
}

// Replaces the validator, since its shape is fixed when it is made. The constructor comes through
// here too, with validator_ still null, which delete accepts. A text already in the edit stays and
// is measured against the new shape when it is next checked.
NumberEdit* NumberEdit::SetShape(const NumberShape& shape) {
    shape_ = shape;
    delete validator_;
    setValidator(validator_ = new NumberValidator(shape, this));
    return this;
}

NumberEdit* NumberEdit::SetEmptyMeans(std::optional<double> value) {
    empty_means_ = value;
    // Tests whether there is a value, not whether it differs from zero: a meaning of 0 also gets a
    // placeholder, and only nullopt clears it.
    setPlaceholderText(value ? FormatNumber(*value) : QString());
    return this;
}

// A blank edit without a meaning gives 0 here, just like a typed 0. Use Checked where the two must
// be told apart.
double NumberEdit::Number() const {
    return IsBlank() ? empty_means_.value_or(0) : ToNumber(text());
}

std::optional<double> NumberEdit::Parsed() const {
    return ParseNumber(text());
}

// The meaning of a blank edit is returned as it was set, without a test against the shape.
std::optional<double> NumberEdit::Checked() const {
    return IsBlank() && empty_means_ ? empty_means_ : ParseNumber(text(), shape_);
}

double NumberEdit::CheckedNumber(const QString& refusal) const {
    // The qualified name is needed because the member hides the free function of the same name.
    return IsBlank() && empty_means_ ? *empty_means_ : mensaro::CheckedNumber(text(), shape_, refusal);
}

void NumberEdit::SetNumber(double number) {
    setText(FormatNumber(number));
}

void NumberEdit::SetMoney(double amount) {
    setText(FormatMoney(amount));
}

PasswordEdit::PasswordEdit(const QString& name) {
    setObjectName(name);
    setEchoMode(Password);
    // Any change of the text, by key or by code, ends the placeholder state.
    connect(this, &QLineEdit::textChanged, this, [this] { placeholder_ = false; });
}

void PasswordEdit::ShowPlaceholder() {
    setText("********");
    // Must follow setText, whose textChanged has just cleared the flag.
    placeholder_ = true;
}

// An edit that the user has emptied gives an empty string, not nullopt, so callers can tell it
// from an untouched one.
std::optional<QString> PasswordEdit::NewPassword() const {
    return placeholder_ ? std::nullopt : std::optional(text());
}

void PasswordEdit::keyPressEvent(QKeyEvent* event) {
    // With everything selected, the base class replaces the whole placeholder with the typed
    // character, or deletes it all on Backspace. Arrow keys and Shift carry no text and leave it
    // alone.
    if (placeholder_ && !event->text().isEmpty()) selectAll();
    QLineEdit::keyPressEvent(event);
}

ChoiceBox::ChoiceBox(const QString& name, const QStringList& texts) {
    setObjectName(name);
    setMaxVisibleItems(16);
    setSizeAdjustPolicy(AdjustToContents);
    addItems(texts);
}

// Refills the list and keeps the choice by id, not by position. From here on HasIds is true, so
// ValueOf and SetValue work with the id instead of the text.
void ChoiceBox::SetRows(const Rows& rows, const QString& text_field, Otherwise otherwise) {
    const QVariant chosen = currentData();
    has_ids_ = true;
    {
        // Clearing and refilling would otherwise announce passing choices to the listeners.
        const QSignalBlocker quiet(this);
        clear();
        for (const Row& row : rows) addItem(row.Text(text_field), row.Id());
        const int kept = findData(chosen);
        // findData gives -1 for an id that is gone, which with Nothing leaves no choice. With
        // FirstEntry and no rows, index 0 does not exist and the box also ends without a choice.
        setCurrentIndex(kept >= 0 || otherwise == Otherwise::Nothing ? kept : 0);
    }
    // Compares ids, not indexes. If 5 was chosen and the rows are now 5, 3 instead of 3, 5, its
    // index moves from 1 to 0 but nothing is emitted. If 5 is gone and 3 takes its place, one
    // signal goes out.
    if (currentData() != chosen) emit currentIndexChanged(currentIndex());
}

ChoiceBox* ChoiceBox::ChooseFirstIfNone() {
    if (currentIndex() < 0 && count() > 0) setCurrentIndex(0);
    return this;
}

RadioGroup::RadioGroup(const QString& name, const QStringList& texts, Qt::Orientation orientation)
    : buttons_(new QButtonGroup(this)) {
    setObjectName(name);
    auto* layout = new QBoxLayout(
        orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins({});
    layout->setSpacing(orientation == Qt::Horizontal ? 14 : 6);
    for (const QString& text : texts) {
        auto* button = new QRadioButton(text);
        // The count before the button is added serves as its id, so ids run 0, 1, 2 in the order
        // of the texts. The stretch must therefore come after the loop.
        buttons_->addButton(button, layout->count());
        layout->addWidget(button);
    }
    layout->addStretch();
    // Done before the connect, so the initial choice emits no Changed.
    SetIndex(0);
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        // A move from one button to another toggles both; only the one that becomes checked is
        // reported.
        if (checked) emit Changed(index);
    });
}

int RadioGroup::Index() const {
    return buttons_->checkedId();
}

QString RadioGroup::Text() const {
    // With no button checked the index is -1 and checkedButton is null, hence the test first.
    return Index() < 0 ? QString() : buttons_->checkedButton()->text();
}

void RadioGroup::ClearChoice() {
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for the loop. Changed is not emitted, as no button becomes checked.
    buttons_->setExclusive(false);
    for (QAbstractButton* button : buttons_->buttons()) button->setChecked(false);
    buttons_->setExclusive(true);
}

void RadioGroup::SetIndex(int index) {
    // An index without a button, -1 included, leaves the choice as it is; ClearChoice is the way
    // to have none.
    if (QAbstractButton* button = Button(index)) button->setChecked(true);
}

QAbstractButton* RadioGroup::Button(int index) const {
    return buttons_->button(index);
}

// Derived classes must be tested before their bases: NumberEdit before QLineEdit, QDateEdit and
// QTimeEdit before QDateTimeEdit. An unknown control gives a null Value, which Form::Entered
// leaves out.
Value ValueOf(const QWidget* field) {
    if (auto* number = qobject_cast<const NumberEdit*>(field)) return number->Number();
    if (auto* edit = qobject_cast<const QLineEdit*>(field)) return edit->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(field)) return memo->toPlainText();
    if (auto* check = qobject_cast<const QAbstractButton*>(field)) return check->isChecked();
    if (auto* spin = qobject_cast<const QSpinBox*>(field)) return spin->value();
    if (auto* date = qobject_cast<const QDateEdit*>(field)) return date->date();
    if (auto* time = qobject_cast<const QTimeEdit*>(field)) return FormatTime(time->time());
    if (auto* moment = qobject_cast<const QDateTimeEdit*>(field)) return moment->dateTime();
    if (auto* radios = qobject_cast<const RadioGroup*>(field)) return radios->Index();
    // A ChoiceBox filled with plain texts fails this test and falls through to QComboBox, which
    // gives its text.
    if (auto* choice = qobject_cast<const ChoiceBox*>(field); choice && choice->HasIds())
        return choice->CurrentId();
    if (auto* combo = qobject_cast<const QComboBox*>(field)) return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(field)) return label->text();
    return {};
}

// Mirrors ValueOf, except that a NumberEdit is filled as a plain QLineEdit, so its shape is not
// tested here. A control of no listed type is left alone.
void SetValue(QWidget* field, const Value& value) {
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        // An imported text may be longer than can be typed, and must not be saved cut.
        edit->setMaxLength(std::max<int>(edit->maxLength(), value.Text().size()));
        return edit->setText(value.Text());
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) return memo->setPlainText(value.Text());
    if (auto* check = qobject_cast<QAbstractButton*>(field)) return check->setChecked(value.Flag());
    if (auto* spin = qobject_cast<QSpinBox*>(field)) return spin->setValue(value.Int());
    // A QDateEdit works in UTC: given local midnight east of Greenwich, it would show the day before.
    if (auto* date = qobject_cast<QDateEdit*>(field)) return date->setDate(value.Time().date());
    if (auto* time = qobject_cast<QTimeEdit*>(field)) return time->setTime(QTime::fromString(value.Text()));
    if (auto* moment = qobject_cast<QDateTimeEdit*>(field)) return moment->setDateTime(value.Time());
    if (auto* radios = qobject_cast<RadioGroup*>(field)) return radios->SetIndex(value.Int());
    if (auto* choice = qobject_cast<ChoiceBox*>(field); choice && choice->HasIds())
        return choice->SelectId(value.Int());
    if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->setCurrentText(value.Text());
    if (auto* label = qobject_cast<QLabel*>(field)) return label->setText(value.Text());
}

}  // namespace mensaro
