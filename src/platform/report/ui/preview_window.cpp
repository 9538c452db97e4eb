#include "platform/report/ui/preview_window.h"

#include <QPrintPreviewWidget>
#include <QSpinBox>

#include "platform/ui/command_bar.h"
#include "platform/ui/fields.h"

namespace mensaro {

PreviewWindow::PreviewWindow(Environment& environment, const Printout& printout, QWidget* parent)
    : Window("preview", "打印预览 - " + printout.name, parent), pages_(printout) {
    paper_.setOutputFormat(QPrinter::PdfFormat);
    pages_.SetUp(paper_);
    auto* view = new QPrintPreviewWidget(&paper_);
    view_ = view;
    Connect(view, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* paper) { pages_.Print(*paper); });
    view->setZoomFactor(printout.paper == Paper::Roll58 || printout.paper == Paper::Roll80 ? 1.5 : 1.0);

    auto* bar = Add(new CommandBar);
    auto* printer =
        bar->AddField("打印机：", new ChoiceBox("printer", environment.devices.printers->Names()));
    auto* copies = bar->AddField("份数：", NewSpinBox("copies", 1, 99, printout.copies));
    MakePrimary(bar->AddButton("打印", "print", [=, this, &environment] {
        Printout job = printout;
        job.copies = copies->value();
        environment.devices.printers->Print(job, printer->currentText());
        accept();
    }));
    bar->AddStretch();
    bar->AddButton("放大", "add", [view] { view->zoomIn(); });
    bar->AddButton("缩小", "remove", [view] { view->zoomOut(); });
    bar->AddButton("关闭", "close", [this] { reject(); });
    Add(view, 1);
    FitFormToWorkArea(*this);
}

PreviewWindow::~PreviewWindow() {
    delete view_;  // before the printer that it points to
}

void PreviewReport(Environment& environment, const Report& report, QWidget* parent) {
    PreviewWindow(environment, environment.Prepare(report), parent).ShowModal();
}

}  // namespace mensaro
