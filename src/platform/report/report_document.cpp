/*
 * Finds, checks and decodes the pictures of a page and gives them to Qt for layout and drawing. A
 * link goes from PictureHandler through the document's resource() to loadResource, then to DataOf
 * or to FileOf and ReadPictureFile, and the bytes end in DecodePicture. ReportDocument keeps
 * results by link, by file and by digest, and charges each newly decoded picture to one budget of
 * pixels. What is refused along the way becomes a null image instead of an error, so that the rest
 * of the page still shows.
 */
#include "platform/report/report_document.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTextObjectInterface>

#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/files/pictures.h"

namespace mensaro {
namespace {

constexpr double kLayoutPixelsPerInch = 96;

const QList<QByteArray> kPictureFormats = {"png", "jpeg", "jpg", "bmp", "gif"};

// Goes by the content. Formats that can point to other files (SVG) stay out. Reads the size alone, and the
// picture only when `allow` agrees to that size.
QImage DecodePicture(const QByteArray& bytes, const std::function<bool(QSize)>& allow = {}) {
    if (bytes.size() > kMostPictureBytes) return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (!kPictureFormats.contains(format)) return {};
    QImageReader reader(&buffer, format);
    const auto sensible = [](QSize size) {
        return size.isValid() && size.width() <= kMostPictureSide && size.height() <= kMostPictureSide;
    };
    // The header's size is tested before any pixel is decoded, since a small file can unpack to a
    // huge picture. The caller's test comes last, so it sees only sizes within the side limit.
    if (!sensible(reader.size()) || (allow && !allow(reader.size()))) return {};
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    // The header's size was only a claim, so the decoded picture is measured again.
    return sensible(picture.size()) ? picture : QImage();
}

// data:[<type>][;base64],<data>[#<fragment>]
QByteArray DataOf(const QUrl& link) {
    const QByteArray text = link.toEncoded(QUrl::RemoveScheme | QUrl::RemoveFragment);  // "#…" is no data
    const qsizetype comma = text.indexOf(',');
    // Base64 writes 3 bytes as 4 characters, so 4 MB of picture take about 5.6 million; 1,024 more
    // leave room for the type.
    if (comma < 0 || text.size() > kMostPictureBytes / 3 * 4 + 1024) return {};
    const QByteArray data = QByteArray::fromPercentEncoding(text.mid(comma + 1));
    return text.left(comma).endsWith(";base64") ? QByteArray::fromBase64(data) : data;
}

// The file a name leads to, in or below the program folder; empty for any other.
QString FileOf(const QString& program_folder, const QUrl& name) {
    if (program_folder.isEmpty()) return {};
    const QString root = QFileInfo(program_folder).canonicalFilePath();
    if (root.isEmpty()) return {};
    // A relative logo.png is tried as report/logo.png and then as logo.png, and the first that
    // exists inside the folder wins. An absolute link is tried as it is, and one that is no local
    // file is passed over.
    QList<QUrl> links = {name};
    if (name.isRelative()) {
        links = {QUrl::fromLocalFile(program_folder + "/report/").resolved(name),
                 QUrl::fromLocalFile(program_folder + "/").resolved(name)};
    }
    for (const QUrl& link : links) {
        if (!link.isLocalFile()) continue;
        // Links and ".." are followed first, so that neither leads out of the folder.
        const QString path = QFileInfo(link.toLocalFile()).canonicalFilePath();
        // The slash matters: with the root /opt/till, a path /opt/till2/a.png would pass without
        // it. A missing file has an empty canonical path.
        if (!path.isEmpty() && path.startsWith(root + "/")) return path;
    }
    return {};
}

QByteArray ReadPictureFile(const QString& path) {
    if (path.isEmpty()) return {};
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
        // A missing picture still takes the room its tag gives it, if the tag gives both sides.
        if (picture.isNull()) return has_width && has_height ? size : QSizeF();
        const QSizeF natural = picture.deviceIndependentSize();
        if (!has_width && !has_height) size = natural;
        // Keeps the proportions: a 400 by 200 picture with a height of 50 alone becomes 100 wide.
        // A picture that is not null has sides above zero, so the divisions hold.
        if (!has_width && has_height) size.setWidth(size.height() * natural.width() / natural.height());
        if (has_width && !has_height) size.setHeight(size.width() * natural.height() / natural.width());
        // The page gives sizes in pixels at 96 per inch; on a printer with 600 dots per inch, 100
        // become 625.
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
        // loadResource answers with a QImage; the other types can come from resources added to the
        // document directly.
        if (resource.userType() == QMetaType::QImage) return resource.value<QImage>();
        if (resource.userType() == QMetaType::QPixmap) return resource.value<QPixmap>().toImage();
        if (resource.userType() == QMetaType::QByteArray) return DecodePicture(resource.toByteArray());
        return {};
    }
};

bool IsDataLink(const QUrl& name) {
    return name.scheme().compare("data", Qt::CaseInsensitive) == 0;
}

}  // namespace

QImage LoadPagePicture(const QString& program_folder, const QUrl& name) {
    if (IsDataLink(name)) return DecodePicture(DataOf(name));
    return DecodePicture(ReadPictureFile(FileOf(program_folder, name)));
}

bool IsPagePicture(const QByteArray& bytes) {
    return bytes.size() <= kMostPictureBytes && IsPicture(bytes, kMostPictureSide);
}

ReportDocument::ReportDocument(const QString& program_folder, QObject* parent)
    : QTextDocument(parent), program_folder_(program_folder) {
    // The handler is a child of the document and goes with it, as registering passes on no
    // ownership.
    documentLayout()->registerHandler(QTextFormat::ImageObject, new PictureHandler(this));
}

QVariant ReportDocument::loadResource(int type, const QUrl& name) {
    if (type != ImageResource) return {};  // style sheets come from the program alone
    auto picture = by_name_.constFind(name);
    // Kept for as long as the document lives, so a file that changes meanwhile shows as it was
    // first read.
    if (picture == by_name_.cend()) picture = by_name_.insert(name, PictureOf(name));
    return picture->isNull() ? QVariant() : QVariant(*picture);
}

QImage ReportDocument::PictureOf(const QUrl& name) {
    if (IsDataLink(name)) return Decoded(DataOf(name));
    const QString file = FileOf(program_folder_, name);
    if (file.isEmpty()) return {};
    auto picture = by_file_.constFind(file);
    if (picture == by_file_.cend()) picture = by_file_.insert(file, Decoded(ReadPictureFile(file)));
    return *picture;
}

QImage ReportDocument::Decoded(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    auto picture = by_content_.constFind(digest);
    if (picture != by_content_.cend()) return *picture;
    // Past the document's pixels, pictures show nothing and the page prints without them.
    const QImage decoded = DecodePicture(bytes, [this](QSize size) {
        const qint64 pixels = qint64(size.width()) * size.height();
        // Of 33,554,432 pixels, five pictures of 3000 by 2000 leave 3,554,432; a sixth is refused
        // and takes nothing, so a smaller one can still fit.
        if (pixels > pixels_left_) return false;
        pixels_left_ -= pixels;
        return true;
    });
    return *by_content_.insert(digest, decoded);
}

}  // namespace mensaro

#include "report_document.moc"
