// The shop's tables, and bringing a new or older database up to them.
#pragma once

#include "core/tdm.h"
#include "platform/db/schema.h"

namespace mensaro {

const Schema& ShopSchema();

// The row of xtsz that says the stored pinyin initials follow the readings of words.
inline constexpr char kPinyinByWordsSetting[] = "拼音首字母按词语";

// Adds what is missing, the administrator and the rights catalogue included, in one transaction, and once
// refreshes the pinyin initials that earlier versions made. A second run changes nothing.
void UpgradeSchema(Tdm& dm);

// Replaces the rights catalogue with that of data/qx.ini. Without that file, or with an empty one, it stays.
void ImportRightsCatalogue(Tdm& dm);

}  // namespace mensaro
