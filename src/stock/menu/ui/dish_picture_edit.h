// One picture of a dish with the buttons that load, clear, save and enlarge it.
#pragma once

#include "platform/ui/picture_box.h"
#include "stock/menu/dish_pictures.h"

namespace mensaro {

class DishPictureEdit : public QWidget {
public:
    // `loading` sees a newly loaded picture before it is taken, and may refuse it.
    DishPictureEdit(Tdm& dm, int dish_id, DishPicture size, std::function<void(const QImage&)> loading = {});

    const QImage& Picture() const { return box_->Picture(); }
    void SetPicture(const QImage& picture);
    // Call once the dish is saved. A failure is shown here, since it does not undo that.
    void Store(int dish_id);

private:
    void Load();
    void SaveAs();

    Tdm& dm_;
    const DishPicture size_;
    const std::function<void(const QImage&)> loading_;
    PictureBox* box_;
    bool stored_;  // encoding the same picture again would only blur it
};

}  // namespace mensaro
