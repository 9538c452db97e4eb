// The document that shows a template on paper, in the preview and in the designer. A template is text from
// outside, so its pictures come only from the program folder and from `data:` links on the page itself, each
// of a sensible size; any other link shows nothing and the page is laid out without it.
#pragma once

#include <QHash>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

namespace mensaro {

inline constexpr qint64 kMostPictureBytes = qint64(4) << 20;
inline constexpr int kMostPictureSide = 4096;  // pixels

// The picture that a page names: a file in or below the program folder, a relative name counting from the
// templates' folder report/, or a `data:` link. A null image for anything else, and for what is no PNG,
// JPEG, BMP or GIF within the limits above. With an empty folder only `data:` links show.
QImage LoadPagePicture(const QString& program_folder, const QUrl& name);

class ReportDocument : public QTextDocument {
public:
    explicit ReportDocument(const QString& program_folder, QObject* parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    const QString program_folder_;
    QHash<QUrl, QImage> pictures_;  // refused ones too, as null images, so that each is looked at once
};

}  // namespace mensaro
