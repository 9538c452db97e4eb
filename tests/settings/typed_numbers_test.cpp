// The figures a cashier mistypes, typed into the number settings: what each field keeps of them, what is
// refused, and what is saved.
#include "core/setting_rows.h"
#include "settings/options/shop_options.h"
#include "settings/options/ui/shop_option_dialogs.h"
#include "settings/options/ui/system_options.h"
#include "support/driver.h"

namespace mensaro {
namespace {

// One mistyped figure: what the field shows after it was typed key by key, and the whole yuan that the window
// then takes, nothing where it must refuse it. A point can be typed, but no decimal after it.
struct Typed {
    const char* typed;
    const char* shown;
    std::optional<int> yuan;
};

const Typed kWholeYuan[] = {
    {"-1", "1", 1},     {"-0.01", "0.", 0},    {"1e5", "15", 15},
    {"abc", "", {}},    {"", "", {}},          {"99999999999", "99999999", 99'999'999},
    {"0.005", "0.", 0}, {"12.345", "12.", 12}, {"1,000", "1000", 1000},
    {"１２", "12", 12},
};

class TypedSettings : public ShopWindowTest {
protected:
    // Empties the field first, so that keys which cannot be typed leave it empty.
    void TypeAfresh(const QString& field, const QString& text) {
        Type(field, {});
        TypeText(text);
    }
};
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
        TypeAfresh("free_amount", typed.typed);
        EXPECT_EQ(Text("free_amount"), typed.shown);
        Click("确定");
        if (!typed.yuan) {
            ExpectMessage(kNumberRefusal);
            EXPECT_EQ(ReadSetting(db, protection::kFreeAmount), "300");
            Click("取消");
            continue;
        }
        EXPECT_EQ(ReadSetting(db, protection::kFreeAmount), QString::number(*typed.yuan));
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
            EXPECT_EQ(dm.ini.ReadString("sjsz", field), QString::number(typed.yuan.value_or(0)));
        }
    }
}

}  // namespace
}  // namespace mensaro
