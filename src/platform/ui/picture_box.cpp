/*
 * Paints a stored picture centred in a frame, or a muted text while there is none. SetPicture only
 * stores the picture and asks for a repaint; the size is worked out anew at each paint, so it
 * follows the widget's size.
 */
#include "platform/ui/picture_box.h"

#include <QPainter>

#include "platform/ui/look.h"

namespace mensaro {

PictureBox::PictureBox(const QString& name, QSize least_size, QString text_when_empty)
    : text_when_empty_(std::move(text_when_empty)) {
    setObjectName(name);
    setMinimumSize(least_size);
    SetRole(this, "card");
}

void PictureBox::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.setPen(colors::kMuted);
        painter.drawText(rect(), Qt::AlignCenter, text_when_empty_);
        return;
    }
    // The target is capped at the picture's own size, so nothing is enlarged. In a space of 400 x
    // 400, 800 x 600 becomes 400 x 300 and 100 x 80 stays.
    QRect area({},
               picture_.size().scaled(contentsRect().size().boundedTo(picture_.size()), Qt::KeepAspectRatio));
    area.moveCenter(contentsRect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, picture_);
}

}  // namespace mensaro
