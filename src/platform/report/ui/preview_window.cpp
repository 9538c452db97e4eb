/*
 * Builds a modal preview around one set of laid out pages, with a bar to choose printer, copies
 * and zoom. The printers are asked for before the bar is filled, and a problem with them becomes a
 * tooltip and, where a print server is used, a hint. PageView draws from pages_, while the print
 * button sends a copy of the printout itself to the chosen printer.
 */
#include "platform/report/ui/preview_window.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include "platform/report/ui/page_view.h"
#include "platform/ui/command_bar.h"
#include "platform/ui/fields.h"

namespace mensaro {
namespace {

constexpr double kZoomStep = 1.25;
constexpr double kLeastZoom = 0.25;
constexpr double kMostZoom = 4;

}  // namespace

PreviewWindow::PreviewWindow(Environment& environment, const Printout& printout, QWidget* parent)
    : Window("preview", "打印预览 - " + printout.name, parent), pages_(printout) {
    const PrinterNames printers = environment.devices.printers->Names();
    auto* bar = Add(new CommandBar);
    auto* printer = bar->AddField("打印机：", new ChoiceBox("printer", printers.names));
    printer->setCurrentText(StartingPrinter(printers, environment.UsualPrinter()));
    printer->setToolTip(printers.problem);
    auto* copies = bar->AddField("份数：", NewSpinBox("copies", 1, 99, printout.copies));
    // The capture copies the printout, so the button does not depend on the caller's object. The
    // window closes only once Print has returned; if it throws, accept is not reached.
    MakePrimary(bar->AddButton("打印", "print", [=, this, &environment] {
        Printout job = printout;
        job.copies = copies->value();
        environment.devices.printers->Print(job, printer->currentText());
        accept();
    }));
    bar->AddStretch();
    bar->AddButton("放大", "add", [this] { Zoom(kZoomStep); });
    bar->AddButton("缩小", "remove", [this] { Zoom(1 / kZoomStep); });
    bar->AddButton("关闭", "close", [this] { reject(); });
    // A till that prints only to PDF files has no print server to miss.
    if (!printers.problem.isEmpty() && environment.UsesPrintServer())
        Add(NewLabel(printers.problem + "，只能选择 PDF", "hint"));

    const bool roll = printout.paper == Paper::Roll58 || printout.paper == Paper::Roll80;
    sheets_ = new PageView(pages_, roll ? 1.5 : 1.0);
    view_ = new QScrollArea;
    view_->setObjectName("view");
    view_->setWidget(sheets_);
    view_->setWidgetResizable(true);
    Add(view_, 1);
    FitFormToWorkArea(*this);
}

double PreviewWindow::Zoom() const {
    return sheets_->Zoom();
}

void PreviewWindow::Zoom(double factor) {
    const double zoom = std::clamp(sheets_->Zoom() * factor, kLeastZoom, kMostZoom);
    // At either limit the clamped zoom equals the present one, and nothing moves.
    if (zoom == sheets_->Zoom()) return;
    // The same place of the same page stays in view.
    const auto place = [this](QScrollBar* bar, int shown, int whole) {
        return (bar->value() + shown / 2.0) / std::max(1, whole);
    };
    QScrollBar* down = view_->verticalScrollBar();
    QScrollBar* across = view_->horizontalScrollBar();
    const QSize shown = view_->viewport()->size();
    const double row = place(down, shown.height(), sheets_->height());
    const double column = place(across, shown.width(), sheets_->width());
    sheets_->SetZoom(zoom);
    // Resizing at once gives the scroll bars their new ranges; otherwise the values set next would
    // be cut to the old ones.
    sheets_->resize(sheets_->minimumSize().expandedTo(view_->viewport()->size()));
    down->setValue(qRound(row * sheets_->height() - shown.height() / 2.0));
    across->setValue(qRound(column * sheets_->width() - shown.width() / 2.0));
}

void PreviewReport(Environment& environment, const Report& report, QWidget* parent) {
    PreviewWindow(environment, environment.Prepare(report), parent).ShowModal();
}

}  // namespace mensaro
