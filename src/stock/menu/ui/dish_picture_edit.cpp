/*
 * Shows one picture of a dish and writes it when the owner calls Store. stored_ tells whether the
 * box still holds the picture as it was read: SetPicture, used for loading and clearing, resets
 * it, and Store does nothing while it is set.
 */
#include "stock/menu/ui/dish_picture_edit.h"

#include "platform/files/pictures.h"
#include "platform/ui/command_bar.h"
#include "stock/menu/ui/picture_window.h"

namespace mensaro {
namespace {

constexpr char kJpegFilter[] = "jpg (*.jpg)";

}  // namespace

DishPictureEdit::DishPictureEdit(Tdm& dm, int dish_id, DishPicture size,
                                 std::function<void(const QImage&)> loading)
    : dm_(dm),
      size_(size),
      loading_(std::move(loading)),
      box_(new PictureBox(size == DishPicture::Large ? "imglager" : "imgsmall", {240, 160})),
      stored_(dish_id != 0) {
    // Goes to the box directly, because SetPicture would reset stored_. With a dish_id of 0
    // nothing is read and stored_ starts false, so Store writes even if no picture was ever
    // loaded.
    if (stored_) box_->SetPicture(LoadDishPicture(dm, dish_id, size));
    auto* bar = new CommandBar;
    Named(box_->objectName() + "_load", bar->AddButton("载入", {}, [this] { Load(); }));
    // Clearing counts as a change, so Store passes the empty picture on.
    bar->AddButton("清除", {}, [this] { SetPicture({}); });
    bar->AddButton("另存为", {}, [this] { SaveAs(); });
    bar->AddButton("查看原图", {}, [this] {
        if (!Picture().isNull()) Tsptp_frm(Picture(), this).ShowModal();
    });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(box_, 1);
    column->addWidget(bar);
}

void DishPictureEdit::SetPicture(const QImage& picture) {
    box_->SetPicture(picture);
    stored_ = false;
}

void DishPictureEdit::Store(int dish_id) {
    if (stored_) return;
    Guarded(this, [&] {
        FailingAs("商品已保存，但图片保存失败", [&] { StoreDishPicture(dm_, dish_id, size_, Picture()); });
    });
}

void DishPictureEdit::Load() {
    const QString path = AskFileToOpen(this, kJpegFilter);
    if (path.isEmpty()) return;
    const QImage picture = LoadPicture(path);
    // A refusal thrown here leaves the shown picture and stored_ untouched. The package dialog
    // uses the same call to derive its small picture.
    if (loading_) loading_(picture);
    SetPicture(picture);
}

void DishPictureEdit::SaveAs() {
    if (Picture().isNull()) return;
    const QString path = AskFileToSave(this, kJpegFilter);
    if (!path.isEmpty()) WriteFile(path, ToJpeg(Picture()));
}

}  // namespace mensaro
