// The figures a cashier mistypes, typed into the number settings: what each field keeps of them, what is
// refused, and what is saved.
#include "core/setting_rows.h"
#include "settings/options/shop_options.h"
#include "settings/options/ui/shop_option_dialogs.h"
#include "settings/options/ui/system_options.h"
#include "support/driver.h"
#include "support/mistypes.h"

namespace mensaro {
namespace {

// Whole yuan: a point can be typed, but no decimal after it.
const TypedFigures kWholeYuan = Typing(WholeOutcomes("99999999"));

class TypedSettings : public ShopWindowTest {};
ON_BOTH_ENGINES(TypedSettings);

TEST_P(TypedSettings, ThePasswordFreeDiscountIsWholeYuan) {
    Open<Tmg_data_frm>(dm);
    SetChecked(protection::kBillDiscount, true);
    Type("free_amount", "300");
    Click("确定");
    for (const Typed& typed : kWholeYuan) {
        SCOPED_TRACE(typed.typed);
        Open<Tmg_data_frm>(dm);
        EXPECT_EQ(Text("free_amount"), "300");
        TypeAndClick(*this, "free_amount", typed, "确定");
        if (!typed.number) {
            ExpectMessage(kNumberRefusal);
            EXPECT_EQ(ReadSetting(db, protection::kFreeAmount), "300");
            Click("取消");
            continue;
        }
        EXPECT_EQ(ReadSetting(db, protection::kFreeAmount), QString::number(int(*typed.number)));
        Open<Tmg_data_frm>(dm);
        Type("free_amount", "300");
        Click("确定");
    }
}

// An emptied rebate amount is 0, which switches the rebate off; anything else typed is whole yuan.
TEST_P(TypedSettings, TheRebateAmountsAreWholeYuan) {
    for (const char* field : {"duoshaoyuan", "fanduoshao"}) {
        for (const Typed& typed : kWholeYuan) {
            SCOPED_TRACE(QString("%1 %2").arg(field, typed.typed).toStdString());
            Open<Txtsz2_frm>(dm);
            TypeAfresh(field, typed.typed);
            EXPECT_EQ(Text(field), typed.shown);
            Click("确定");
            EXPECT_EQ(dm.ini.ReadString("sjsz", field), QString::number(int(typed.number.value_or(0))));
        }
    }
}

}  // namespace
}  // namespace mensaro
