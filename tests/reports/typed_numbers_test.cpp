// The figures a cashier mistypes, typed into an employee's commission rate: what the field keeps of them,
// what is refused, and what is saved.
#include "reports/staff/ui/employee_list.h"
#include "support/driver.h"

namespace mensaro {
namespace {

class TypedStaffNumbers : public ShopWindowTest {};
ON_BOTH_ENGINES(TypedStaffNumbers);

// A commission is a percentage from 0 to 100 with two decimals.
TEST_P(TypedStaffNumbers, ACommissionRateIsAPercentage) {
    const struct {
        const char* typed;
        const char* shown;
        std::optional<double> rate;
    } rates[] = {
        {"-1", "1", 1},        {"-0.01", "0.01", 0.01},   {"1e5", "15", 15},    {"abc", "", {}},
        {"", "", {}},          {"99999999999", "99", 99}, {"0.005", "0.00", 0}, {"12.345", "12.34", 12.34},
        {"1,000", "100", 100}, {"１２", "12", 12},
    };
    Open<Tyg_frm>(dm);
    for (const auto& [typed, shown, rate] : rates) {
        SCOPED_TRACE(typed);
        const int employees = Count("yg");
        Click("新增");
        Type("mingcheng", "张小梅");
        Type("ticheng", {});
        TypeText(typed);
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
