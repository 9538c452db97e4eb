/*
 * Shows the unscaled picture in a scroll area that fills the window to its edges.
 */
#include "stock/menu/ui/picture_window.h"

#include <QScreen>
#include <QScrollArea>

namespace mensaro {

Tsptp_frm::Tsptp_frm(const QImage& picture, QWidget* parent) : Window("sptp_frm", "商品原图", parent) {
    auto* label = Named("picture", new QLabel);
    label->setPixmap(QPixmap::fromImage(picture));
    auto* area = Add(new QScrollArea, 1);
    area->setFrameShape(QFrame::NoFrame);
    area->setAlignment(Qt::AlignCenter);
    area->setWidget(label);
    layout()->setContentsMargins({});
    // Width and height are limited separately: 3000×900 on a free area of 1920×1040 opens at
    // 1920×900.
    resize(picture.size().boundedTo(screen()->availableSize()));
}

}  // namespace mensaro
