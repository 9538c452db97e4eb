#include "platform/report/report_document.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTextObjectInterface>

#include "platform/error.h"
#include "platform/files/files.h"

namespace mensaro {
namespace {

constexpr double kLayoutPixelsPerInch = 96;

// Goes by the content. Formats that can point to other files (SVG) stay out.
QImage DecodePicture(const QByteArray& bytes) {
    static const QList<QByteArray> kFormats = {"png", "jpeg", "jpg", "bmp", "gif"};
    if (bytes.size() > kMostPictureBytes) return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (!kFormats.contains(format)) return {};
    QImageReader reader(&buffer, format);
    const auto sensible = [](QSize size) {
        return size.isValid() && size.width() <= kMostPictureSide && size.height() <= kMostPictureSide;
    };
    if (!sensible(reader.size())) return {};
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    return sensible(picture.size()) ? picture : QImage();
}

// data:[<type>][;base64],<data>
QByteArray DataOf(const QUrl& link) {
    const QByteArray text = link.toEncoded(QUrl::RemoveScheme);
    const qsizetype comma = text.indexOf(',');
    if (comma < 0 || text.size() > kMostPictureBytes / 3 * 4 + 1024) return {};
    const QByteArray data = QByteArray::fromPercentEncoding(text.mid(comma + 1));
    return text.left(comma).endsWith(";base64") ? QByteArray::fromBase64(data) : data;
}

QByteArray FileOf(const QString& program_folder, const QUrl& name) {
    if (program_folder.isEmpty()) return {};
    const QUrl link =
        name.isRelative() ? QUrl::fromLocalFile(program_folder + "/report/").resolved(name) : name;
    if (!link.isLocalFile()) return {};
    // Links and ".." are followed first, so that neither leads out of the folder.
    const QString path = QFileInfo(link.toLocalFile()).canonicalFilePath();
    const QString root = QFileInfo(program_folder).canonicalFilePath();
    if (path.isEmpty() || root.isEmpty() || !path.startsWith(root + "/")) return {};
    try {
        return ReadSmallFile(path, kMostPictureBytes);
    } catch (const Error&) {
        return {};  // a device, a pipe, a file too large or unreadable
    }
}

// Lays out and draws a page's pictures from the document's resources alone. Qt's own handler reads the file
// itself when the document gives it nothing.
class PictureHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override {
        const QTextImageFormat image = format.toImageFormat();
        const QImage picture = PictureOf(*document, image);
        QSizeF size(image.width(), image.height());
        const bool has_width = image.hasProperty(QTextFormat::ImageWidth);
        const bool has_height = image.hasProperty(QTextFormat::ImageHeight);
        if (picture.isNull()) return has_width && has_height ? size : QSizeF();
        const QSizeF natural = picture.deviceIndependentSize();
        if (!has_width && !has_height) size = natural;
        if (!has_width && has_height) size.setWidth(size.height() * natural.width() / natural.height());
        if (has_width && !has_height) size.setHeight(size.width() * natural.height() / natural.width());
        if (const QPaintDevice* device = document->documentLayout()->paintDevice())
            size *= device->logicalDpiY() / kLayoutPixelsPerInch;
        return size;
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                    const QTextFormat& format) override {
        const QImage picture = PictureOf(*document, format.toImageFormat());
        if (!picture.isNull()) painter->drawImage(rect, picture);
    }

private:
    static QImage PictureOf(const QTextDocument& document, const QTextImageFormat& format) {
        const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
        if (resource.userType() == QMetaType::QImage) return resource.value<QImage>();
        if (resource.userType() == QMetaType::QPixmap) return resource.value<QPixmap>().toImage();
        if (resource.userType() == QMetaType::QByteArray) return DecodePicture(resource.toByteArray());
        return {};
    }
};

}  // namespace

QImage LoadPagePicture(const QString& program_folder, const QUrl& name) {
    if (name.scheme().compare("data", Qt::CaseInsensitive) == 0) return DecodePicture(DataOf(name));
    return DecodePicture(FileOf(program_folder, name));
}

ReportDocument::ReportDocument(const QString& program_folder, QObject* parent)
    : QTextDocument(parent), program_folder_(program_folder) {
    documentLayout()->registerHandler(QTextFormat::ImageObject, new PictureHandler(this));
}

QVariant ReportDocument::loadResource(int type, const QUrl& name) {
    if (type != ImageResource) return {};  // style sheets come from the program alone
    auto picture = pictures_.constFind(name);
    if (picture == pictures_.cend()) picture = pictures_.insert(name, LoadPagePicture(program_folder_, name));
    return picture->isNull() ? QVariant() : QVariant(*picture);
}

}  // namespace mensaro

#include "report_document.moc"
