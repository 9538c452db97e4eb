// The dialogs that add or change a dining table, a run of tables or a table category.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

class Tzy_cz_frm : public FormDialog {
public:
    // `table` is a row of zy to change, or holds only the `zyfl_id` that a new table starts with.
    Tzy_cz_frm(Tdm& dm, const Row& table, QWidget* parent);

    // Asks for a run of codes instead of one.
    void SetBatchMode(bool batch);

    bool BatchMode = false;
    const int EditedTableId;

private:
    QLineEdit* AddCode(const QString& name, const QString& label);
    void Save(Tdm& dm);

    QLineEdit* code_;
    QLineEdit* first_;
    QLineEdit* last_;
    NumberEdit* fee_;
    NumberEdit* minimum_;
    NumberEdit* discount_;
};

class Tzyfl_frm : public FormDialog {
public:
    // The id 0 is a new category.
    Tzyfl_frm(Tdm& dm, int id, QWidget* parent);

    void SetPresetName(const QString& name) { name_->setText(name); }

private:
    QLineEdit* name_;
};

}  // namespace mensaro
