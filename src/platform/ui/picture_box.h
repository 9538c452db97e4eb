// Shows a picture, shrunk to fit where it is too large.
#pragma once

#include <QFrame>
#include <QImage>

namespace mensaro {

inline constexpr char kPictureFilter[] = "图片 (*.jpg *.jpeg *.png *.bmp)";

class PictureBox : public QFrame {
    Q_OBJECT
public:
    PictureBox(const QString& name, QSize least_size, QString text_when_empty = "无图片");

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QString text_when_empty_;
};

}  // namespace mensaro
