/*
 * Opens the report designer on four kinds of printout, each filled with made-up sample data. Every
 * function builds its sample from the shared constants, passes it to the same report builder
 * family that takes real rows, and hands the result to DesignReport. No order or table is read
 * here to make the sample.
 */
#include "tableservice/kitchen/ui/ticket_design.h"

#include "platform/report/ui/designer_window.h"
#include "tableservice/bills/bill_lines.h"
#include "tableservice/kitchen/kitchen_slips.h"
#include "tableservice/kitchen/kitchen_tickets.h"

namespace mensaro {
namespace {

constexpr char kCode[] = "101";
constexpr char kAlias[] = "牡丹厅";
constexpr char kWaiter[] = "小王";
constexpr char kDish[] = "宫保鸡丁";
constexpr char kUnit[] = "份";
constexpr int kGuests = 4;

}  // namespace

// One row is enough for the preview. Fields not set here keep the defaults of KitchenRow, so a
// template that uses a further field needs it filled in here to show a value.
void DesignKitchenReport(Tdm& dm, QWidget* parent) {
    KitchenRow row;
    row.zy_zbianhao = kCode;
    row.zy_mingcheng = kAlias;
    row.zy_rs = kGuests;
    row.sp_mingcheng = kDish;
    row.sp_danwei = kUnit;
    row.shuliang = 2;
    row.bz = "(微辣)";
    row.zt = line_state::kCookNow;
    DesignReport(dm, KitchenReport("后厨打印（总单）", 1, kWaiter, {row}), parent);
}

void DesignReturnReport(Tdm& dm, QWidget* parent) {
    DesignReport(dm, ReturnReport({0, 1, kDish, 1, kUnit, kCode, kAlias, kWaiter, "上菜太慢"}), parent);
}

void DesignUrgeReport(Tdm& dm, QWidget* parent) {
    DesignReport(dm, UrgeReport({kGuests, kCode, "整单 催菜", kAlias}), parent);
}

void DesignPreviewReport(Tdm& dm, QWidget* parent) {
    TZYClass table;
    table.zbianhao = kCode;
    table.rs = kGuests;
    table.yg_mingcheng = kWaiter;
    // The amounts agree with each other: 2 portions at 38 make 76. Change them together, or the
    // preview will not add up.
    const Row line = {{"sp_id", 1},    {"sp_mingcheng", kDish}, {"sp_danwei", kUnit},
                      {"shuliang", 2}, {"danjia", 38},          {"jine", 76}};
    DesignReport(dm, BillPreviewReport(dm, table, {line}), parent);
}

}  // namespace mensaro
