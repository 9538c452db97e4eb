#include "members/money/top_up_rules.h"

#include "core/setting_rows.h"

namespace mensaro {
namespace {

constexpr char kModeSetting[] = "充值方式";

QString Bounds(const BonusBand& band) {
    return FormatNumber(band.xiaxian) + "到" + FormatNumber(band.shangxian);
}

void RequireApart(const BonusBand& band, const BonusBand& other) {
    if (other.Holds(band.shangxian)) throw Refusal("上限在" + Bounds(other) + "的区间内");
    if (other.Holds(band.xiaxian)) throw Refusal("下限在" + Bounds(other) + "的区间内");
    if (band.Holds(other.xiaxian)) throw Refusal("区间包含了" + Bounds(other) + "的区间");
}

}  // namespace

TopUpMode ReadTopUpMode(Tdm& dm) {
    return ToNumber(ReadSetting(dm.db, kModeSetting, "xtsz").value_or("")) < 0 ? TopUpMode::Ratio
                                                                               : TopUpMode::Bands;
}

void SaveTopUpMode(Tdm& dm, TopUpMode mode) {
    WriteSettings(dm.db, {{kModeSetting, Value(mode).Text()}}, "xtsz");
}

BonusBand BonusBand::From(const Row& row) {
    return {row.Text("bianhao"), row.Number("xiaxian"), row.Number("shangxian"), row.Number("zengsong")};
}

Rows ListBonusBands(Tdm& dm) {
    return dm.db.OpenQuery("select * from chongmoneygz order by id");
}

int SaveBonusBand(Tdm& dm, int id, const BonusBand& band) {
    const Row row{{"bianhao", band.bianhao},
                  {"xiaxian", RoundTo(band.xiaxian)},
                  {"shangxian", RoundTo(band.shangxian)},
                  {"zengsong", RoundTo(band.zengsong)}};
    const BonusBand rounded = BonusBand::From(row);
    if (rounded.shangxian <= rounded.xiaxian) throw Refusal("上线应该大于下线");

    Transaction transaction(dm.db);
    for (const Row& other :
         dm.db.OpenQuery("select * from chongmoneygz where id <> ? order by xiaxian", {id})) {
        RequireApart(rounded, BonusBand::From(other));
    }
    id = dm.db.Save("chongmoneygz", id, row);
    transaction.Commit();
    return id;
}

void DeleteBonusBand(Tdm& dm, int id) {
    dm.db.Delete("chongmoneygz", id);
}

Rows ListTopUpRatios(Tdm& dm) {
    return dm.db.OpenQuery(
        "select r.*, k.kaleixing from chongmoneybl r "
        "left join hycard k on k.id = r.cardkindno order by r.id");
}

Rows CardKindsWithoutRatio(Tdm& dm) {
    const Rows kinds = dm.db.OpenQuery(
        "select id, kaleixing as mingcheng from hycard "
        "where not exists (select 1 from chongmoneybl where cardkindno = hycard.id) order by id");
    if (kinds.isEmpty()) throw Refusal("所有的会员卡号都分配好了初值比率");
    return kinds;
}

int SaveTopUpRatio(Tdm& dm, int id, const TopUpRatio& ratio) {
    const double zsbl = RoundTo(ratio.zsbl.value_or(id == 0 ? 1 : 0));
    if (zsbl <= 0) throw Refusal("充值比率必须是大于0的数字");

    Transaction transaction(dm.db);
    if (id == 0 && dm.db.Exists("select 1 from chongmoneybl where cardkindno = ?", {ratio.cardkindno})) {
        throw Refusal("该卡类型已经设置了充值比率");
    }
    id = dm.db.Save("chongmoneybl", id,
                    {{"bianhao", ratio.bianhao}, {"cardkindno", ratio.cardkindno}, {"zsbl", zsbl}});
    transaction.Commit();
    return id;
}

void DeleteTopUpRatio(Tdm& dm, int id) {
    dm.db.Delete("chongmoneybl", id);
}

TopUpTerms::TopUpTerms(Tdm& dm, int cardkindno) {
    if (ReadTopUpMode(dm) == TopUpMode::Ratio) {
        const Value ratio =
            dm.db.Scalar("select zsbl from chongmoneybl where cardkindno = ? order by id", {cardkindno});
        ratio_ = ratio.IsNull() ? 1 : ratio.Number();
    } else {
        for (const Row& band : ListBonusBands(dm)) bands_ << BonusBand::From(band);
    }
}

TopUpOffer TopUpTerms::OfferFor(double paid) const {
    paid = RoundTo(paid);
    if (ratio_) return {RoundTo(paid * *ratio_), "按充值比率" + FormatNumber(*ratio_) + "充值"};
    for (const BonusBand& band : bands_) {
        if (band.Holds(paid)) {
            return {RoundTo(paid + band.zengsong),
                    "充值在" + Bounds(band) + "之间赠送" + FormatNumber(band.zengsong)};
        }
    }
    return {paid, "不再赠送区间内，无优惠充值"};
}

}  // namespace mensaro
