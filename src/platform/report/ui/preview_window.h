// Shows a printout page by page and prints it on a printer of the user's choice.
#pragma once

#include "platform/environment.h"
#include "platform/report/ui/pages.h"
#include "platform/ui/window.h"

class QVBoxLayout;

namespace mensaro {

class PreviewWindow : public Window {
public:
    PreviewWindow(Environment& environment, const Printout& printout, QWidget* parent);

private:
    // Draws the pages at the zoom, one below the other. Drawn by the report's own layout, not by a printer,
    // so that a print server that does not answer cannot hold up the preview.
    void ShowPages();

    Pages pages_;
    double zoom_;
    QVBoxLayout* sheets_;
};

// Fills the report's template and shows it modally.
void PreviewReport(Environment& environment, const Report& report, QWidget* parent);

}  // namespace mensaro
