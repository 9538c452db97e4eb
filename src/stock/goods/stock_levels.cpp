/*
 * Reads stock from the lots in kc, as totals per item, as candidates for a document, or as
 * quantities per price. Nothing here writes, and the sums are made anew on each call.
 */
#include "stock/goods/stock_levels.h"

#include "stock/quantities.h"

namespace mensaro {

Rows ListGoodsStock(Tdm& dm, int ck_id, const QString& search) {
    Where lots = Where().Add("shuliang <> 0");
    if (ck_id != 0) lots.Add("ck_id = ?", {ck_id});
    const Where items = Where().Contains({"mingcheng", "danwei", "zbianhao", "pinyin"}, search);
    // Two lots, 2 at 10 and 3 at 12, give zsl 5 and kcjine 56. Parameters follow the placeholders:
    // those of the inner query come before the search on items.
    return dm.db.OpenQuery(
        "select k.sp_id, k.sp_id as id, zsl, kcjine, mingcheng, danwei, zbianhao, danjia, spfl_id, "
        "spfl_mingcheng, xiaxian, pinyin "
        "from (select sp_id, sum(shuliang) as zsl, sum(jinjia * shuliang) as kcjine from kc" +
            lots.Sql() + " group by sp_id) k left join sp on sp.id = k.sp_id" + items.Sql() +
            " order by k.sp_id",
        lots.Parameters() + items.Parameters());
}

Rows ListCountedGoods(Tdm& dm, int ck_id, const CategoryFilter& category, const QString& search) {
    const Where where = category.On("spfl_id")
                            .Add("sfdb = 0 and sfjkc = 1")
                            .Contains({"zbianhao", "mingcheng", "pinyin", "danwei"}, search);
    // The query starts from the items, so one without lots in this warehouse is still listed, with
    // a null zsl. The warehouse placeholder stands in the select list and so comes first.
    return dm.db.OpenQuery(
        "select sp.*, (select sum(kc.shuliang) from kc where sp_id = sp.id and ck_id = ?) as zsl from sp" +
            where.Sql() + " order by id",
        Values{ck_id} + where.Parameters());
}

QList<StockPriceGroup> StockPriceGroups(Tdm& dm, int sp_id, int ck_id) {
    const Rows lots = dm.db.OpenQuery(
        "select jinjia, shuliang from kc where sp_id = ? and ck_id = ? and shuliang <> 0", {sp_id, ck_id});
    QMap<double, double> quantities;
    // Lots at 9.996 and 10.00 fall into one group at 10.00. The map also puts the groups in
    // ascending order of price.
    for (const Row& lot : lots) quantities[RoundTo(lot.Number("jinjia"))] += lot.Number("shuliang");
    QList<StockPriceGroup> groups;
    for (const auto& [price, quantity] : quantities.asKeyValueRange())
        groups << StockPriceGroup{price, RoundQuantity(quantity)};
    return groups;
}

std::optional<Row> FindGoodsItem(Tdm& dm, int sp_id) {
    return dm.db.Find("sp", sp_id);
}

}  // namespace mensaro
