// Edits a report template as the page will look, and previews it with the caller's data.
#pragma once

#include <QTextEdit>

#include "platform/environment.h"
#include "platform/report/report_template.h"
#include "platform/ui/command_bar.h"
#include "platform/ui/fields.h"
#include "platform/ui/window.h"

class QTextTable;

namespace mensaro {

class DesignerWindow : public Window {
public:
    DesignerWindow(Environment& environment, Report report, QWidget* parent);

    void reject() override;

private:
    void AddFileCommands(CommandBar& bar);
    void AddTextCommands(CommandBar& bar);
    void AddTableCommands(CommandBar& bar);
    QWidget* NewPlaceholderList(const ReportTemplate& loaded);

    void ChangeFont(const std::function<void(QTextCharFormat&)>& change);
    void ChangeTable(const std::function<void(QTextTable&, int row, int column)>& change);
    void FitPaper();
    ReportTemplate Edited() const;
    void Save();

    Environment& environment_;
    const Report report_;
    QTextEdit* page_;
    ChoiceBox* paper_ = nullptr;
    QSpinBox* copies_ = nullptr;
};

// Opens the report's template in the designer, modally.
void DesignReport(Environment& environment, const Report& report, QWidget* parent);

}  // namespace mensaro
