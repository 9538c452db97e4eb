// Shows a printout page by page and prints it on a printer of the user's choice.
#pragma once

#include <QPrinter>

#include "platform/environment.h"
#include "platform/report/ui/pages.h"
#include "platform/ui/window.h"

namespace mensaro {

class PreviewWindow : public Window {
public:
    PreviewWindow(Environment& environment, const Printout& printout, QWidget* parent);
    ~PreviewWindow() override;

private:
    Pages pages_;
    QPrinter paper_{QPrinter::HighResolution};
    QWidget* view_;
};

// Fills the report's template and shows it modally.
void PreviewReport(Environment& environment, const Report& report, QWidget* parent);

}  // namespace mensaro
