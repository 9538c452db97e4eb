// Reading and encoding pictures.
#pragma once

#include <QImage>

namespace mensaro {

// Goes by the content, not the extension. Throws for a file that is no picture.
QImage LoadPicture(const QString& path);
// Transparent areas turn white.
QByteArray ToJpeg(const QImage& picture);

}  // namespace mensaro
