/*
 * Stacks the sheets in one tall widget and paints those that the exposed rectangle touches.
 * SetZoom turns zoom and page count into a minimum size, PageRect places a sheet, and paintEvent
 * inverts that spacing to find the pages it passes to Pages::Draw.
 */
#include "platform/report/ui/page_view.h"

#include <QPaintEvent>
#include <QPainter>

namespace mensaro {
namespace {

constexpr int kGap = 12;  // around and between the sheets

}  // namespace

PageView::PageView(Pages& pages, double zoom, QWidget* parent) : QWidget(parent), pages_(pages), zoom_(zoom) {
    setObjectName("pages");
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);
    SetZoom(zoom);
}

void PageView::SetZoom(double zoom) {
    zoom_ = zoom;
    const QSize sheet = SheetSize();
    setMinimumSize(sheet.width() + 2 * kGap, pages_.Count() * (sheet.height() + kGap) + kGap);
    update();
}

QSize PageView::SheetSize() const {
    return (pages_.SheetSize() * zoom_).toSize();
}

QRect PageView::PageRect(int page) const {
    const QSize sheet = SheetSize();
    return {QPoint(std::max(kGap, (width() - sheet.width()) / 2), kGap + page * (sheet.height() + kGap)),
            sheet};
}

void PageView::paintEvent(QPaintEvent* event) {
    const QRect exposed = event->rect();
    const int pitch = SheetSize().height() + kGap;
    // At zoom 1 an A4 sheet is 1123 pixels high and the pitch 1135, so an exposed top of 1200
    // gives (1200 - 12) / 1135 = 1, the second page. A page picked though only its gap is exposed
    // is skipped below.
    const int first = std::max(0, (exposed.top() - kGap) / pitch);
    const int last = std::min(pages_.Count() - 1, exposed.bottom() / pitch);
    QPainter painter(this);
    for (int page = first; page <= last; ++page) {
        const QRect sheet = PageRect(page);
        if (!sheet.intersects(exposed)) continue;
        painter.save();
        painter.translate(sheet.topLeft());
        pages_.Draw(painter, page, zoom_, QRectF(exposed.translated(-sheet.topLeft())));
        painter.restore();
    }
}

}  // namespace mensaro
