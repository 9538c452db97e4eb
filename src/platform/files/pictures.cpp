#include "platform/files/pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "platform/error.h"

namespace mensaro {

QImage LoadPicture(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull()) throw Error("该文件不是可以识别的图片：" + path);
    return picture;
}

QByteArray ToJpeg(const QImage& picture) {
    constexpr int kQuality = 90;
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, picture);
    QBuffer buffer;
    if (!opaque.save(&buffer, "JPEG", kQuality)) throw Error("无法保存图片");
    return buffer.data();
}

}  // namespace mensaro
