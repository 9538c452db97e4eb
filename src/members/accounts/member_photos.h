// A member's photo, kept in the table MyOle.
#pragma once

#include "core/tdm.h"

namespace mensaro {

struct MemberPhoto {
    QByteArray spimage;  // the picture file's bytes; none for no photo
    QString tpgs;        // its extension, with the point
};

// Also leaves a copy as picture/<id><extension> in the program folder.
MemberPhoto LoadMemberPhoto(Tdm& dm, int member_id);
// An empty photo removes the stored one.
void SaveMemberPhoto(Tdm& dm, int member_id, const MemberPhoto& photo);

}  // namespace mensaro
