// A member's photo with its buttons.
#pragma once

#include "members/accounts/member_photos.h"
#include "platform/ui/picture_box.h"

namespace mensaro {

class MemberPhotoPanel : public QWidget {
public:
    enum class Use { View, Edit };

    MemberPhotoPanel(const MemberPhoto& photo, Use use);

    // Nothing unless the user has loaded or cleared a photo.
    const std::optional<MemberPhoto>& Changed() const { return changed_; }

private:
    void Load();
    void Clear();
    void ShowFullSize();
    void SaveAs();

    PictureBox* box_;
    std::optional<MemberPhoto> changed_;
};

}  // namespace mensaro
