#include "platform/report/ui/preview_window.h"

#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/ui/command_bar.h"
#include "platform/ui/fields.h"

namespace mensaro {
namespace {

constexpr double kZoomStep = 1.25;
constexpr double kLeastZoom = 0.25;
constexpr double kMostZoom = 4;

}  // namespace

PreviewWindow::PreviewWindow(Environment& environment, const Printout& printout, QWidget* parent)
    : Window("preview", "打印预览 - " + printout.name, parent),
      pages_(printout),
      zoom_(printout.paper == Paper::Roll58 || printout.paper == Paper::Roll80 ? 1.5 : 1.0) {
    const PrinterNames printers = environment.devices.printers->Names();
    auto* bar = Add(new CommandBar);
    auto* printer = bar->AddField("打印机：", new ChoiceBox("printer", printers.names));
    printer->setToolTip(printers.problem);
    auto* copies = bar->AddField("份数：", NewSpinBox("copies", 1, 99, printout.copies));
    MakePrimary(bar->AddButton("打印", "print", [=, this, &environment] {
        Printout job = printout;
        job.copies = copies->value();
        environment.devices.printers->Print(job, printer->currentText());
        accept();
    }));
    bar->AddStretch();
    const auto zoom = [this](double factor) {
        zoom_ = std::clamp(zoom_ * factor, kLeastZoom, kMostZoom);
        ShowPages();
    };
    bar->AddButton("放大", "add", [=] { zoom(kZoomStep); });
    bar->AddButton("缩小", "remove", [=] { zoom(1 / kZoomStep); });
    bar->AddButton("关闭", "close", [this] { reject(); });
    if (!printers.problem.isEmpty()) Add(NewLabel(printers.problem + "，只能选择 PDF", "hint"));

    auto* sheets = new QWidget;
    sheets->setObjectName("pages");
    sheets->setBackgroundRole(QPalette::Dark);
    sheets->setAutoFillBackground(true);
    sheets_ = new QVBoxLayout(sheets);
    sheets_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    sheets_->setSpacing(12);
    auto* view = new QScrollArea;
    view->setObjectName("view");
    view->setWidget(sheets);
    view->setWidgetResizable(true);
    Add(view, 1);
    ShowPages();
    FitFormToWorkArea(*this);
}

void PreviewWindow::ShowPages() {
    while (QLayoutItem* item = sheets_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const double ratio = devicePixelRatioF();
    for (int page = 0; page < pages_.Count(); ++page) {
        QPixmap picture = QPixmap::fromImage(pages_.Picture(page, zoom_ * ratio));
        picture.setDevicePixelRatio(ratio);
        auto* sheet = new QLabel;
        sheet->setObjectName("page" + QString::number(page + 1));
        sheet->setPixmap(picture);
        sheets_->addWidget(sheet);
    }
}

void PreviewReport(Environment& environment, const Report& report, QWidget* parent) {
    PreviewWindow(environment, environment.Prepare(report), parent).ShowModal();
}

}  // namespace mensaro
