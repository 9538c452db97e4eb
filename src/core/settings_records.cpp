#include "core/settings_records.h"

#include <variant>

#include "core/setting_rows.h"
#include "platform/text/numbers.h"

namespace mensaro {
namespace {

constexpr char kPrintSection[] = "printSet";

struct Source {
    const char* name;
    std::variant<bool Txtsz1::*, int Txtsz1::*, QString Txtsz1::*> field;
};

constexpr Source kRows[] = {
    {"是否全部打印", &Txtsz1::QuanBuDaYin},
    {"是否打印商品分类名称", &Txtsz1::DaYinFenLeiMingCheng},
    {"全部打印的打印机名称", &Txtsz1::QuanBuDaYinJi},
    {"是否分厨打印", &Txtsz1::FenChuDaYin},
    {"分厨打印方式", &Txtsz1::FenChuDaYinFangShi},
    {"总单打印打包明细", &Txtsz1::ZongDanDaBaoMingXi},
    {"分单打印打包明细", &Txtsz1::FenDanDaBaoMingXi},
    {"是否打印催菜", &Txtsz1::DaYinCuiCai},
    {"催菜打印的打印机名称", &Txtsz1::CuiCaiDaYinJi},
    {"开单商品名称", &Txtsz1::KaiDanShangPinMingCheng},
    {"开单商品编号", &Txtsz1::KaiDanShangPinBianHao},
    {"开单商品类型", &Txtsz1::KaiDanShangPinLeiXing},
    {"是否增加免费商品", &Txtsz1::ZengJiaMianFeiShangPin},
    {"是否打印传菜", &Txtsz1::DaYinChuanCai},
    {"传菜打印的打印机名称", &Txtsz1::ChuanCaiDaYinJi},
    {"结账默认优惠方式", &Txtsz1::JieZhangYouHuiFangShi},
    {"结账默认优惠抹零到", &Txtsz1::JieZhangMoLingDao},
    {"房间折扣类型", &Txtsz1::FangJianZheKouLeiXing},
    {"全部打印的打印机份数", &Txtsz1::QuanBuDaYinFenShu},
    {"传菜打印的打印机份数", &Txtsz1::ChuanCaiDaYinFenShu},
    {"分厨打印份数", &Txtsz1::FenChuDaYinFenShu},
    {"后厨退菜打印类型", &Txtsz1::TuiCaiDaYinLeiXing},
    {"后厨退菜打印的打印机名称", &Txtsz1::TuiCaiDaYinJi},
};

constexpr Source kKeys[] = {
    {"isqiantai", &Txtsz1::isqiantai},
    {"qiantaiPrint", &Txtsz1::qiantaiPrint},
    {"ZhangDanYangShi", &Txtsz1::ZhangDanYangShi},
    {"PrintDetail", &Txtsz1::PrintDetail},
    {"qiantaifs", &Txtsz1::qiantaifs},
};

void Parse(const QString& text, bool& field) {
    field = text != kNo;
}

void Parse(const QString& text, int& field) {
    field = ParseInt(text).value_or(field);
}

void Parse(const QString& text, QString& field) {
    field = text;
}

Value KeyValue(const Txtsz1& settings, const Source& source) {
    return std::visit([&](auto field) { return Value(settings.*field); }, source.field);
}

Value RowValue(const Txtsz1& settings, const Source& source) {
    const Value value = KeyValue(settings, source);
    return std::holds_alternative<bool Txtsz1::*>(source.field) ? YesOrNo(value.Flag()) : value;
}

constexpr char kMemberCommission[] = "员工介绍会员提成";
constexpr char kTopUpCommission[] = "会员充值员工提成";
constexpr char kIntroducerKind[] = "介绍人提成方式";
constexpr char kIntroducerValue[] = "介绍人提成值";

}  // namespace

Txtsz1 Txtsz1::Load(Database& db, const IniFile& ini) {
    Txtsz1 settings;
    Row missing;
    for (const Source& source : kRows) {
        if (const std::optional<QString> text = ReadSetting(db, source.name)) {
            std::visit([&](auto field) { Parse(*text, settings.*field); }, source.field);
        } else {
            missing.Set(source.name, RowValue(settings, source));
        }
    }
    if (!missing.IsEmpty()) WriteSettings(db, missing);

    settings.isqiantai = ini.ReadBool(kPrintSection, "isqiantai");
    settings.qiantaiPrint = ini.ReadString(kPrintSection, "qiantaiPrint");
    settings.ZhangDanYangShi = ini.ReadInt(kPrintSection, "ZhangDanYangShi", settings.ZhangDanYangShi);
    settings.PrintDetail = ini.ReadBool(kPrintSection, "PrintDetail");
    settings.qiantaifs = ini.ReadInt(kPrintSection, "qiantaifs", settings.qiantaifs);
    return settings;
}

void Txtsz1::SaveChanges(const Txtsz1& before, Database& db, IniFile& ini) const {
    const auto changed = [&](const auto& sources, auto value_of) {
        Row values;
        for (const Source& source : sources) {
            if (value_of(*this, source) != value_of(before, source))
                values.Set(source.name, value_of(*this, source));
        }
        return values;
    };
    WriteSettings(db, changed(kRows, RowValue));
    ini.Write(kPrintSection, changed(kKeys, KeyValue));
}

Tsjsz Tsjsz::Load(const IniFile& ini) {
    constexpr int kLeastMinutes = 5;
    constexpr int kMostMinutes = 24 * 60 * 24;  // as many as a timer can count
    const int rule = ini.ReadInt("sjsz", "jzdno");
    const bool cleaning = ini.ReadString("sjsz", "jzhzt") == table_state::kCleaning;
    return {.RefreshInterval = 60000 * std::clamp(ini.ReadInt("sjsz", "sxsj"), kLeastMinutes, kMostMinutes),
            .jzhzt = cleaning ? table_state::kCleaning : table_state::kFree,
            .isAutoKX = ini.ReadBool("sjsz", "isAutoKX"),
            .AutoKXSJ = ini.ReadInt("sjsz", "AutoKXSJ", Tsjsz().AutoKXSJ),
            .jzdno = rule >= 0 && rule <= 2 ? rule : 0};
}

CommissionSettings CommissionSettings::Load(Database& db) {
    const auto number = [&](const QString& name) {
        const QString text = ReadSetting(db, name, "xtsz").value_or("");
        if (!text.isEmpty() && !ParseNumber(text))
            throw Error(QString("“%1”的设置不是数字：%2").arg(name, text));
        return ToNumber(text);
    };
    return {number(kMemberCommission), number(kTopUpCommission), number(kIntroducerKind) > 0,
            number(kIntroducerValue)};
}

void CommissionSettings::Save(Database& db) const {
    WriteSettings(db,
                  {{kMemberCommission, YgJieShaoHyTc},
                   {kTopUpCommission, HyChongZhiYgTc},
                   {kIntroducerKind, JsrTcFs},
                   {kIntroducerValue, JsrTcZ}},
                  "xtsz");
}

}  // namespace mensaro
