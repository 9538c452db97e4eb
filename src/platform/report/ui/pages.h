// A printout laid out on its paper.
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QTextDocument>

#include "platform/report/report.h"

class QPrinter;

namespace mensaro {

class Pages {
public:
    explicit Pages(const Printout& printout);

    int Count() const { return document_.pageCount(); }
    // Sets the printer's paper, which for a roll is as long as the content.
    void SetUp(QPrinter& printer) const;
    // Prints all pages, `copies` times over. Throws when the printer fails.
    void Print(QPrinter& printer, int copies = 1);

    // Gives a document the fonts and styles that templates rely on.
    static void ApplyStyle(QTextDocument& document, Paper paper);
    // The width of the printed area in layout pixels, 96 to the inch.
    static double TextWidth(Paper paper);

private:
    void PaintPage(QPainter& painter, int page);

    const Paper paper_;
    QImage metrics_;  // fixes the resolution of the layout, whatever the screen's
    QTextDocument document_;
    QSizeF text_size_;
};

}  // namespace mensaro
