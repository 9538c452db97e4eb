// Settings that all tills share: the rows of the tables xtsz1 and xtsz.
#pragma once

#include "platform/db/database.h"

namespace mensaro {

inline constexpr char kYes[] = "是";
inline constexpr char kNo[] = "否";

inline QString YesOrNo(bool yes) {
    return yes ? kYes : kNo;
}

// Nothing when there is no such row.
std::optional<QString> ReadSetting(Database& db, const QString& name, const QString& table = "xtsz1");
// Updates or inserts one row for each name, all or none.
void WriteSettings(Database& db, const Row& settings, const QString& table = "xtsz1");

// The rows of xtsz1 that put operations under one password. Each operation's row holds "是" when it asks.
namespace protection {
inline constexpr char kPassword[] = "其它设置2";
inline constexpr char kReverseCheckout[] = "反结账密码";
inline constexpr char kBillDiscount[] = "结账优惠密码";
inline constexpr char kOnAccount[] = "挂账离店";
inline constexpr char kFreeOfCharge[] = "免费结账";
inline constexpr char kCouponChange[] = "修改代金券余额";
inline constexpr char kFreeAmount[] = "免密码金额";  // the largest bill discount that needs no password
}  // namespace protection

// The stored password, when there is one and the operation's row asks for it.
std::optional<QString> OperationPassword(Database& db, const QString& operation);

}  // namespace mensaro
