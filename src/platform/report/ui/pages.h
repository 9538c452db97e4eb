// A printout laid out on its paper.
#pragma once

#include <QImage>
#include <QPageLayout>

#include "platform/report/report.h"
#include "platform/report/report_document.h"

class QPagedPaintDevice;

namespace mensaro {

class Pages {
public:
    explicit Pages(const Printout& printout);

    int Count() const { return document_.pageCount(); }
    // Sets the device's paper, which for a roll is as long as the content.
    void SetUp(QPagedPaintDevice& device) const;
    // Paints all pages, `copies` times over. Throws when the device fails.
    void Print(QPagedPaintDevice& device, int copies = 1);
    // The whole printout as a PDF document, on its paper.
    QByteArray Pdf(const QString& title, int copies);
    // The paper as the print server names it: "A4", or "Custom.58x143.5mm" for a roll.
    QString Media() const;
    // One page as it prints, `scale` times its size at 96 pixels to the inch.
    QImage Picture(int page, double scale);
    // The size of a sheet at 96 pixels to the inch.
    QSizeF SheetSize() const;
    // Paints one page on white with the painter's origin at the sheet's corner, `scale` times its size at 96
    // pixels to the inch; only as much of it as lies in `part` (in the painter's coordinates), or all of it.
    void Draw(QPainter& painter, int page, double scale, const QRectF& part = {});

    // Gives a document the fonts and styles that templates rely on.
    static void ApplyStyle(QTextDocument& document, Paper paper);
    // The width of the printed area in layout pixels, 96 to the inch.
    static double TextWidth(Paper paper);

private:
    // `part` is the part of the page to paint, in layout pixels from its printed area's corner, or all of it.
    void PaintPage(QPainter& painter, int page, const QRectF& part = {});
    QPageSize PageSize() const;

    const Paper paper_;
    QImage metrics_;  // fixes the resolution of the layout, whatever the screen's
    ReportDocument document_;
    QSizeF text_size_;
};

}  // namespace mensaro
