/*
 * Lays out a printout's HTML once, in pixels of 96 to the inch, and paints it from that one layout
 * onto printers, PDF files, pictures and the screen. The constructor fixes the resolution, style
 * and page size, and from then on the page count and breaks stand. Print and Draw each scale the
 * painter and move it to the printed area's corner, then leave the page itself to PaintPage. Sizes
 * in millimetres come from GeometryOf, where a height of zero marks a roll.
 */
#include "platform/report/ui/pages.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/ui/look.h"

namespace mensaro {
namespace {

constexpr double kPixelsPerInch = 96;
constexpr double kPixelsPerMm = kPixelsPerInch / 25.4;
// A roll is first laid out on a page of this height. Content that fits is then cut to its own
// length; longer content runs on over further pages of the same height.
constexpr double kLongestRollMm = 3000;

struct Geometry {
    QSizeF size;  // in mm; a roll has no height
    double side_margin;
    double end_margin;
};

Geometry GeometryOf(Paper paper) {
    switch (paper) {
        case Paper::A4Landscape:
            return {{297, 210}, 12, 14};
        case Paper::Roll58:
            return {{58, 0}, 5, 3};  // the print head covers 48 mm
        case Paper::Roll80:
            return {{80, 0}, 4, 3};  // and here 72 mm
        default:
            return {{210, 297}, 14, 14};
    }
}

bool IsRoll(Paper paper) {
    return GeometryOf(paper).size.height() == 0;
}

}  // namespace

// For A4 upright this is 210 - 2 * 14 = 182 mm, or about 688 pixels.
double Pages::TextWidth(Paper paper) {
    const Geometry geometry = GeometryOf(paper);
    return (geometry.size.width() - 2 * geometry.side_margin) * kPixelsPerMm;
}

// Must run before the document's setHtml: Qt applies a default style sheet to HTML set afterwards,
// not to text already there.
void Pages::ApplyStyle(QTextDocument& document, Paper paper) {
    QFont font(kFontFamilies);
    font.setPointSizeF(paper == Paper::Roll58 ? 8 : 9.5);
    font.setHintingPreference(QFont::PreferNoHinting);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(ReadFile(":/report.css"));
    document.setDocumentMargin(0);
    document.setUseDesignMetrics(true);
    QTextOption wrapping = document.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(wrapping);
}

Pages::Pages(const Printout& printout)
    : paper_(printout.paper), metrics_(1, 1, QImage::Format_Mono), document_(printout.program_folder) {
    metrics_.setDotsPerMeterX(qRound(kPixelsPerMm * 1000));
    metrics_.setDotsPerMeterY(metrics_.dotsPerMeterX());
    const Geometry geometry = GeometryOf(paper_);
    const double height = IsRoll(paper_) ? kLongestRollMm : geometry.size.height() - 2 * geometry.end_margin;
    text_size_ = {TextWidth(paper_), height * kPixelsPerMm};

    document_.setUndoRedoEnabled(false);
    // Font sizes in points become pixels by this device's resolution, so line breaks are the same
    // on every screen and printer.
    document_.documentLayout()->setPaintDevice(&metrics_);
    ApplyStyle(document_, paper_);
    document_.setPageSize(text_size_);
    document_.setHtml(printout.html);
    // Setting a text width alone lifts the page height, so the document's size becomes that of its
    // content. With more than one page the full height has to stay, since PaintPage finds a page
    // by multiplying with it.
    if (IsRoll(paper_) && Count() == 1) {
        document_.setTextWidth(text_size_.width());  // without a page height, the size is the content's
        text_size_.setHeight(document_.size().height());
    }
}

QPageSize Pages::PageSize() const {
    if (!IsRoll(paper_)) return QPageSize(QPageSize::A4);
    const Geometry geometry = GeometryOf(paper_);
    // On the 58 mm roll, 40 mm of content and two margins of 3 mm make 46 mm, which is then raised
    // to 59 mm.
    const double length = text_size_.height() / kPixelsPerMm + 2 * geometry.end_margin;
    // Drivers turn a page that is wider than it is long.
    return QPageSize(QSizeF(geometry.size.width(), std::max(length, geometry.size.width() + 1)),
                     QPageSize::Millimeter, {}, QPageSize::ExactMatch);
}

void Pages::SetUp(QPagedPaintDevice& device) const {
    device.setPageLayout(
        QPageLayout(PageSize(), paper_ == Paper::A4Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF()));
}

QString Pages::Media() const {
    if (!IsRoll(paper_)) return "A4";
    const QSizeF size = PageSize().size(QPageSize::Millimeter);
    // Rounds the length up to a tenth of a millimetre, so that the named paper is not shorter than
    // the page: 143.42 becomes 143.5.
    return QString("Custom.%1x%2mm").arg(size.width()).arg(std::ceil(size.height() * 10) / 10);
}

void Pages::Print(QPagedPaintDevice& device, int copies) {
    const auto check = [](bool ok) {
        if (!ok) throw Error("打印失败");
    };
    SetUp(device);
    QPainter painter;
    check(painter.begin(&device));
    const Geometry geometry = GeometryOf(paper_);
    // Scaling comes before the move, so that margins and text are both given in layout pixels. A
    // device of 1200 dots to the inch gets a factor of 12.5.
    painter.scale(device.logicalDpiX() / kPixelsPerInch, device.logicalDpiY() / kPixelsPerInch);
    painter.translate(QPointF(geometry.side_margin, geometry.end_margin) * kPixelsPerMm);
    // Copies come out as whole sets: two copies of three pages paint pages 0, 1, 2, 0, 1, 2. A new
    // page is started only between sheets, which leaves no blank one at the end.
    for (int sheet = 0; sheet < copies * Count(); ++sheet) {
        if (sheet > 0) check(device.newPage());
        PaintPage(painter, sheet % Count());
    }
    check(painter.end());
}

QByteArray Pages::Pdf(const QString& title, int copies) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(title);
        writer.setCreator("mensaro");
        Print(writer, copies);
    }
    return pdf.data();
}

QSizeF Pages::SheetSize() const {
    // The page layout swaps width and height for landscape, as PageSize gives upright A4 for both
    // A4 papers.
    const QPageLayout layout(PageSize(),
                             paper_ == Paper::A4Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF());
    return layout.fullRect(QPageLayout::Millimeter).size() * kPixelsPerMm;
}

QImage Pages::Picture(int page, double scale) {
    QImage picture((SheetSize() * scale).toSize(), QImage::Format_RGB32);
    QPainter painter(&picture);
    Draw(painter, page, scale);
    return picture;
}

void Pages::Draw(QPainter& painter, int page, double scale, const QRectF& part) {
    const QRectF sheet(QPointF(), SheetSize() * scale);
    // An invalid part, such as the default one, stands for the whole sheet. A valid part that
    // misses the sheet leaves nothing to paint.
    const QRectF shown = part.isValid() ? part & sheet : sheet;
    if (shown.isEmpty()) return;
    painter.save();
    painter.fillRect(shown, Qt::white);
    painter.setClipRect(shown, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    const Geometry geometry = GeometryOf(paper_);
    const QPointF corner = QPointF(geometry.side_margin, geometry.end_margin) * kPixelsPerMm;
    painter.translate(corner);
    // Laying out only what is shown keeps a large zoom as quick as a small one.
    PaintPage(painter, page, QRectF(shown.topLeft() / scale - corner, shown.size() / scale));
    painter.restore();
}

// The document is one tall column in which page n starts at n times the text height, so the
// painter is moved up by that much and clipped to the page. The clip is a pixel wider at the sides
// but not above or below, where the neighbouring pages' lines would show.
void Pages::PaintPage(QPainter& painter, int page, const QRectF& part) {
    const QRectF area(QPointF(0, page * text_size_.height()), text_size_);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = area;
    if (part.isValid()) context.clip &= part.translated(0, area.top()).adjusted(-1, -1, 1, 1);
    context.palette.setColor(QPalette::Text, Qt::black);
    if (!context.clip.isEmpty()) {  // an empty clip would draw everything
        painter.save();
        painter.translate(0, -area.top());
        painter.setClipRect(area.adjusted(-1, 0, 1, 0), Qt::IntersectClip);
        document_.documentLayout()->draw(&painter, context);
        painter.restore();
    }

    // The page number goes below the text area, into the end margin, and so is drawn after the
    // clip is lifted. The 14 mm margin is about 53 pixels, enough for the 30 used here.
    if (IsRoll(paper_)) return;
    QFont font = document_.defaultFont();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.drawText(QRectF(0, text_size_.height(), text_size_.width(), 30), Qt::AlignCenter,
                     QString("第 %1 页 / 共 %2 页").arg(page + 1).arg(Count()));
}

}  // namespace mensaro
