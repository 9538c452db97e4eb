// Reading and encoding pictures.
#pragma once

#include <QImage>

namespace mensaro {

// Goes by the content, not the extension. Throws for a file that is no picture.
QImage LoadPicture(const QString& path);
// Whether the bytes are a PNG, JPEG, BMP or GIF of at most `most_side` pixels a side, by their content. Reads
// no more than the picture's header.
bool IsPicture(const QByteArray& bytes, int most_side);
// Transparent areas turn white.
QByteArray ToJpeg(const QImage& picture);

}  // namespace mensaro
