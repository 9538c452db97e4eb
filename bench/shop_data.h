// Fills an empty database with the benchmark's shop, by the statements in bench/data.
#pragma once

#include "platform/db/database.h"

namespace mensaro {

enum class Age { New, ThreeYears };

// The evening of the history's last day.
QDateTime BenchNow();

void FillShop(Database& db, Age age);
// Changes whenever FillShop would write something else.
QString ShopDataDigest();

}  // namespace mensaro
