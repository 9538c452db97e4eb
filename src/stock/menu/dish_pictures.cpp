/*
 * Maps a dish id and size to a JPEG file and loads, writes or removes it there; id 12 gives
 * data/goodsimg/12.jpg, or 12_min.jpg for the small one.
 */
#include "stock/menu/dish_pictures.h"

#include "platform/files/pictures.h"

namespace mensaro {

QString DishPicturePath(const Tdm& dm, int id, DishPicture size) {
    return dm.Path(QString("data/goodsimg/%1%2.jpg").arg(id).arg(size == DishPicture::Small ? "_min" : ""));
}

QImage LoadDishPicture(const Tdm& dm, int id, DishPicture size) {
    return QImage(DishPicturePath(dm, id, size));
}

void StoreDishPicture(const Tdm& dm, int id, DishPicture size, const QImage& picture) {
    const QString path = DishPicturePath(dm, id, size);
    if (!picture.isNull()) return WriteFile(path, ToJpeg(picture));
    // A file that isn't there counts as removed; only one that exists and can't be deleted is an
    // error.
    if (QFile::exists(path) && !QFile::remove(path)) throw Error("无法删除图片：" + path);
}

}  // namespace mensaro
