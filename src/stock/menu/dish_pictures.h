// The pictures of dishes, in data/goodsimg, from where the tablets show them.
#pragma once

#include <QImage>

#include "core/tdm.h"

namespace mensaro {

enum class DishPicture { Large, Small };

inline constexpr QSize kLargeDishPicture(1024, 660);
inline constexpr QSize kSmallDishPicture(480, 320);

QString DishPicturePath(const Tdm& dm, int id, DishPicture size);
// Null when the dish has none, or none that can be read.
QImage LoadDishPicture(const Tdm& dm, int id, DishPicture size);
// A null picture removes the file.
void StoreDishPicture(const Tdm& dm, int id, DishPicture size, const QImage& picture);

}  // namespace mensaro
