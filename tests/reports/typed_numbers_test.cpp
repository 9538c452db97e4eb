// The figures a cashier mistypes, typed into an employee's commission rate: what the field keeps of them,
// what is refused, and what is saved.
#include "reports/staff/ui/employee_list.h"
#include "support/driver.h"
#include "support/mistypes.h"

namespace mensaro {
namespace {

class TypedStaffNumbers : public ShopWindowTest {};
ON_BOTH_ENGINES(TypedStaffNumbers);

// A commission is a percentage from 0 to 100 with two decimals.
TEST_P(TypedStaffNumbers, ACommissionRateIsAPercentage) {
    const TypedFigures rates = Typing(PercentOutcomes());
    Open<Tyg_frm>(dm);
    for (const auto& [typed, shown, rate] : rates) {
        SCOPED_TRACE(typed);
        const int employees = Count("yg");
        Click("新增");
        Type("mingcheng", "张小梅");
        TypeAfresh("ticheng", typed);
        EXPECT_EQ(Text("ticheng"), shown);
        Click("确定");
        if (!rate) {
            ExpectMessage(kNumberRefusal);
            Click("取消");
            EXPECT_EQ(Count("yg"), employees);
            continue;
        }
        EXPECT_EQ(Last("yg").Number("ticheng"), *rate);
    }
    EXPECT_EQ(Count("yg"), 8);
}

}  // namespace
}  // namespace mensaro
