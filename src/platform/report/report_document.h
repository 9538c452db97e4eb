// The document that shows a template on paper, in the preview and in the designer. A template is text from
// outside, so its pictures come only from the program folder and from `data:` links on the page itself, each
// of a sensible size, and all of them together of a sensible number of pixels; any other link shows nothing
// and the page is laid out without it.
#pragma once

#include <QHash>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

namespace mensaro {

inline constexpr qint64 kMostPictureBytes = qint64(4) << 20;
inline constexpr int kMostPictureSide = 4096;  // pixels
// Of all the pictures of one document together, each counted once however many names it goes by: two of the
// largest, 128 MB as they are drawn.
inline constexpr qint64 kMostDocumentPixels = qint64(2) * kMostPictureSide * kMostPictureSide;

// The picture that a page names: a file in or below the program folder, a relative name counting from the
// templates' folder report/ or, where report/ has no such file, from the program folder (as templates named
// them once), or a `data:` link. A null image for anything else, and for what is no PNG, JPEG, BMP or GIF
// within the limits above. With an empty folder only `data:` links show.
QImage LoadPagePicture(const QString& program_folder, const QUrl& name);

// Whether these bytes are a picture that a page may show (as above), by their content alone.
bool IsPagePicture(const QByteArray& bytes);

class ReportDocument : public QTextDocument {
public:
    explicit ReportDocument(const QString& program_folder, QObject* parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QImage PictureOf(const QUrl& name);
    QImage Decoded(const QByteArray& bytes);

    const QString program_folder_;
    // Refused ones too, as null images, so that each is looked at once. Many names of one file, or of one
    // content, share one decoded picture.
    QHash<QUrl, QImage> by_name_;
    QHash<QString, QImage> by_file_;
    QHash<QByteArray, QImage> by_content_;  // by digest
    qint64 pixels_left_ = kMostDocumentPixels;
};

}  // namespace mensaro
