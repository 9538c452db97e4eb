// A dialog of fields with "确定" and "取消".
#pragma once

#include "platform/files/ini_file.h"
#include "platform/ui/form.h"
#include "platform/ui/window.h"

namespace mensaro {

class FormDialog : public Window {
public:
    FormDialog(const QString& name, const QString& caption, QWidget* parent, int columns = 1);

protected:
    // The form is made, below what was added so far, when it is first asked for.
    Form& Fields();

    // Adds the two buttons, so call it after adding the fields. The dialog closes with OK when `action`
    // returns, unless that called StayOpen. What it throws is shown, and the dialog stays open with all that
    // was typed.
    QPushButton* OnAccept(Action action, const QString& text = "确定", const QString& cancel_text = "取消");
    void StayOpen() { stay_open_ = true; }
    // The same as clicking "确定".
    void Submit();

private:
    const int columns_;
    Form* form_ = nullptr;
    Action on_accept_;
    bool stay_open_ = false;
};

// Ties fields to keys of a settings file.
class IniBindings {
public:
    explicit IniBindings(IniFile& ini) : ini_(ini) {}

    // Loads the field from the key that has the field's object name.
    template <class T>
    T* Bind(T* field, const QString& section, const Value& fallback) {
        Load(field, section, fallback);
        return field;
    }
    void Save();

private:
    void Load(QWidget* field, const QString& section, const Value& fallback);

    IniFile& ini_;
    QMap<QString, QList<QWidget*>> sections_;
};

}  // namespace mensaro
