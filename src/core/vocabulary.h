// The stored states and marks that several subsystems read.
#pragma once

namespace mensaro {

// xs.djzt and "union".djzt
enum class BillState { Open = 0, Settled = 1, OnAccount = 2 };

// zy.zhuangtai; NULL and the empty text also mean free.
namespace table_state {
inline constexpr char kFree[] = "空闲";
inline constexpr char kOpen[] = "开单";
inline constexpr char kOutOfService[] = "停用";
inline constexpr char kCleaning[] = "清理";
inline constexpr char kReserved[] = "预订";
}  // namespace table_state

// xsc.zt
namespace line_state {
inline constexpr char kCookNow[] = "即起";
inline constexpr char kHold[] = "等叫";
inline constexpr char kOnTable[] = "已上";
inline constexpr char kServed[] = "上菜";
}  // namespace line_state

// xsc.qtzt
namespace line_mark {
inline constexpr char kReturned[] = "退菜";
inline constexpr char kGiven[] = "赠送";
}  // namespace line_mark

// xsc.sp_id of the lines that are no dish.
inline constexpr int kTableFeeLine = -1;
inline constexpr int kMinimumChargeLine = -2;

// sp.sftc and xsc.sp_tcfs
enum class CommissionKind { None = 0, Fixed = 1, RateOfBase = 2, RateOfPrice = 3 };

// khyd.ydzt_id and khydtw.ydzt_id
enum class ReservationState { Pending = 0, Arrived = 1, Ended = 2 };

// The kinds of hychongmoney.shuoming that are no top-up.
namespace movement_kind {
inline constexpr char kOpeningAmount[] = "会员期初金额";
inline constexpr char kRebate[] = "会员返券";
inline constexpr char kCouponChange[] = "修改代金券金额";
}  // namespace movement_kind

// How free goods and the opening item are counted.
inline constexpr char kPerGuest[] = "按人数";
inline constexpr char kPerTable[] = "按台位";

inline constexpr char kTakeaway[] = "外卖";           // zy_mingcheng of a takeaway bill
inline constexpr char kDefaultTill[] = "系统默认端";  // portName of every till
inline constexpr char kHandheldTill[] = "点菜宝";     // portName of what the handheld units book

// Every bill once, for a from clause: the single bills, and the merged ones as their headers. It has the
// columns that both tables share; `id` is xs_id or union_id, of which the other is 0.
inline constexpr char kBills[] =
    "(select id, id as xs_id, 0 as union_id, yg_id, zbianhao, zy_id, zy_mingcheng, kssj, jssj, djzt, "
    "gscc_id, "
    "canduan, ismiandan, kdren, rs, bz, xfjine, ysjine, yhjine, ssjine, zfjine, zljine, yufjine, mlyh, "
    "jifen, "
    "hy_id, hy_mingcheng, jsr_id, jsr_tc, jsr_tcfs from xs where coalesce(union_id, 0) = 0 "
    "union all select id, 0, id, 0, zbianhao, zy_id, zy_mingcheng, kssj, jssj, djzt, gscc_id, "
    "canduan, ismiandan, kdren, rs, bz, xfjine, ysjine, yhjine, ssjine, zfjine, zljine, yufjine, mlyh, "
    "jifen, "
    "hy_id, hy_mingcheng, jsr_id, jsr_tc, jsr_tcfs from \"union\")";

}  // namespace mensaro
