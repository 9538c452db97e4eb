/*
 * Decodes picture files, checks bytes for a permitted format and size from the header alone, and
 * encodes pictures as JPEG.
 */
#include "platform/files/pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "platform/error.h"

namespace mensaro {

QImage LoadPicture(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Applies the orientation stored in the file, without which many photos would lie on their
    // side.
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull()) throw Error("该文件不是可以识别的图片：" + path);
    return picture;
}

bool IsPicture(const QByteArray& bytes, int most_side) {
    // Formats that can point to other files (SVG) stay out.
    static const QList<QByteArray> kFormats = {"png", "jpeg", "jpg", "bmp", "gif"};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (!kFormats.contains(format)) return false;
    const QSize size = QImageReader(&buffer, format).size();
    // A size that cannot be read is invalid and fails; a side of exactly `most_side` passes.
    return size.isValid() && size.width() <= most_side && size.height() <= most_side;
}

QByteArray ToJpeg(const QImage& picture) {
    constexpr int kQuality = 90;
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // JPEG has no transparency, hence the white ground. The painter is a temporary, so painting
    // has ended before `save` reads the image.
    QPainter(&opaque).drawImage(0, 0, picture);
    QBuffer buffer;
    if (!opaque.save(&buffer, "JPEG", kQuality)) throw Error("无法保存图片");
    return buffer.data();
}

}  // namespace mensaro
