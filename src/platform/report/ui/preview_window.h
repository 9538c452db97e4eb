// Shows a printout page by page and prints it on a printer of the user's choice.
#pragma once

#include "platform/environment.h"
#include "platform/report/ui/pages.h"
#include "platform/ui/window.h"

class QScrollArea;

namespace mensaro {

class PageView;

class PreviewWindow : public Window {
public:
    // The pages are drawn by the report's own layout, not by a printer, so that a print server that does not
    // answer cannot hold up the preview. The printer offered first is the print server's default, else the
    // till's own, else "PDF".
    PreviewWindow(Environment& environment, const Printout& printout, QWidget* parent);

    double Zoom() const;

private:
    // Zooms in or out by the factor, as far as the least and the most zoom.
    void Zoom(double factor);

    Pages pages_;
    PageView* sheets_;
    QScrollArea* view_;
};

// Fills the report's template and shows it modally.
void PreviewReport(Environment& environment, const Report& report, QWidget* parent);

}  // namespace mensaro
