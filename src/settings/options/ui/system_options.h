// The switches of the whole program: keys of this till's sys.ini, and three checkout defaults of all tills.
#pragma once

#include "platform/ui/form_dialog.h"
#include "settings/options/ui/setting_bindings.h"

namespace mensaro {

class Txtsz2_frm : public FormDialog {
public:
    Txtsz2_frm(Tdm& dm, QWidget* parent);

private:
    QWidget* TableOptions();
    QWidget* OrderingOptions();
    QWidget* CheckoutOptions();
    QWidget* MemberOptions();
    QWidget* BackupOptions();

    QCheckBox* Switch(const QString& section, const QString& key, const QString& text, bool fallback = false);
    QWidget* Minutes(const QString& label, const QString& key, int least, int fallback);
    void ShowWhile(QWidget* part, std::function<bool()> condition);
    void ApplyVisibility();
    void Save();

    Tdm& dm_;
    IniBindings keys_;
    SettingBindings rows_;
    QList<std::pair<QWidget*, std::function<bool()>>> dependent_parts_;
    QList<NumberEdit*> whole_amounts_;
    QSpinBox* backup_count_ = nullptr;
};

}  // namespace mensaro
