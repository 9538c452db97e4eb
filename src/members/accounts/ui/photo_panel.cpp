/*
 * Shows a member's photo and, when used for editing, lets it be loaded, cleared and saved to a
 * file. box_ holds the picture on show, while changed_ is set only by Load() and Clear(), so the
 * owner can tell an untouched photo from an emptied one.
 */
#include "members/accounts/ui/photo_panel.h"

#include <QFileInfo>

#include "platform/files/pictures.h"
#include "stock/menu/ui/picture_window.h"

namespace mensaro {
namespace {

constexpr char kPhotoFilter[] = "jpg (*.jpg);;bmp (*.bmp)";
constexpr QSize kLeastSize(170, 190);

}  // namespace

MemberPhotoPanel::MemberPhotoPanel(const MemberPhoto& photo, Use use)
    : box_(new PictureBox("photo", kLeastSize, "无照片")) {
    // Without usable image data the picture is null, and ShowFullSize() and SaveAs() then do
    // nothing.
    box_->SetPicture(QImage::fromData(photo.spimage));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(box_, 1);
    QPushButton* full_size = NewButton("查看原图", {}, [this] { ShowFullSize(); });
    if (use == Use::View) {
        layout->addWidget(full_size);
        return;
    }
    layout->addWidget(SideBySide(
        {{NewButton("载入", {}, [this] { Load(); }), 1}, {NewButton("清除", {}, [this] { Clear(); }), 1}}));
    layout->addWidget(SideBySide({{full_size, 1}, {NewButton("另存为", {}, [this] { SaveAs(); }), 1}}));
    // Enter goes from the last field to "确定", not through these.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setFocusPolicy(Qt::ClickFocus);
}

void MemberPhotoPanel::Load() {
    const QString path = AskFileToOpen(this, kPhotoFilter);
    if (path.isEmpty()) return;
    box_->SetPicture(LoadPicture(path));
    // Keeps the bytes of the file, not the decoded picture, and the suffix with its dot: a.jpg
    // gives ".jpg".
    changed_ = {ReadFile(path), "." + QFileInfo(path).suffix()};
}

void MemberPhotoPanel::Clear() {
    box_->SetPicture({});
    // An empty photo, not an unset optional, so that clearing counts as a change.
    changed_ = MemberPhoto{};
}

void MemberPhotoPanel::ShowFullSize() {
    if (!box_->Picture().isNull()) Tsptp_frm(box_->Picture(), this).ShowModal();
}

void MemberPhotoPanel::SaveAs() {
    if (box_->Picture().isNull()) return;
    const QString path = AskFileToSave(this, kPhotoFilter);
    if (!path.isEmpty() && !box_->Picture().save(path)) throw Error("无法保存图片：" + path);
}

}  // namespace mensaro
