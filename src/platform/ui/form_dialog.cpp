#include "platform/ui/form_dialog.h"

namespace mensaro {

FormDialog::FormDialog(const QString& name, const QString& caption, QWidget* parent, int columns)
    : Window(name, caption, parent), columns_(columns) {}

Form& FormDialog::Fields() {
    if (!form_) {
        form_ = Add(new Form(columns_));
        form_->setMinimumWidth(40 + 290 * columns_);
    }
    return *form_;
}

QPushButton* FormDialog::OnAccept(Action action, const QString& text, const QString& cancel_text) {
    on_accept_ = std::move(action);
    QPushButton* ok = MakePrimary(AddButton(text, [this] { Submit(); }));
    AddButton(cancel_text, [this] { reject(); });
    return ok;
}

void FormDialog::Submit() {
    stay_open_ = false;
    if (on_accept_) on_accept_();
    if (!stay_open_) accept();
}

void IniBindings::Load(QWidget* field, const QString& section, const Value& fallback) {
    const QString key = field->objectName();
    SetValue(field, fallback.IsText() ? Value(ini_.ReadString(section, key, fallback.Text()))
                                      : Value(ini_.ReadInt(section, key, fallback.Int())));
    sections_[section] << field;
}

void IniBindings::Save() {
    for (const QString& section : sections_.keys()) {
        Row values;
        for (const QWidget* field : sections_[section]) values.Set(field->objectName(), ValueOf(field));
        ini_.Write(section, values);
    }
}

}  // namespace mensaro
