#include "stock/materials/stocktaking.h"

#include "stock/materials/materials.h"
#include "stock/quantities.h"

namespace mensaro {
namespace {

// ycl_id and zxhsl, from the cooked dishes not yet counted, whether ordered singly or as parts of a package.
constexpr char kTheoreticalUse[] =
    "(select ycl_id, sum(sl * sold) as zxhsl from sp_ycl join "
    "(select sp_id, sum(shuliang) as sold from "
    "(select sp_id, shuliang from xsc where coalesce(ispandian, 0) = 0 and sp_id > 0 "
    "and coalesce(sp_dbsp, 0) = 0 and coalesce(sp_sfjkc, 0) = 0 "
    "union all select mx_id, part.shuliang * xsc.shuliang from xsc_dbmx part join xsc on xsc.id = xsc_id "
    "join sp on sp.id = mx_id where coalesce(part.ispandian, 0) = 0 and sfjkc = 0) portions "
    "group by sp_id) dishes on dishes.sp_id = sp_ycl.sp_id group by ycl_id)";

int LastId(Tdm& dm, const QString& table) {
    return dm.db.Scalar("select max(id) from " + table).Int();
}

Rows SoldDishes(Tdm& dm) {
    return dm.db.OpenQuery(
        "select sp_id, mingcheng, danwei, sold as shuliang from "
        "(select sp_id, sum(shuliang) as sold from xsc where coalesce(ispandian, 0) = 0 and sp_id > 0 "
        "group by sp_id) t left join sp on sp.id = sp_id order by sp_id");
}

Rows MaterialsToCount(Tdm& dm) {
    Rows materials = dm.db.OpenQuery(
        QString(
            "select ycl.id as ycl_id, mingcheng, danwei, shuliang, zxhsl as lilunshiyong from ycl "
            "left join yclkc on yclkc.ycl_id = ycl.id left join %1 v on v.ycl_id = ycl.id order by ycl.id")
            .arg(kTheoreticalUse));
    for (Row& material : materials) {
        const double book = RoundQuantity(material.Number("shuliang"));
        const double use = RoundQuantity(material.Number("lilunshiyong"));
        const double left = RoundQuantity(book - use);
        material = material.With(
            {{"shuliang", book}, {"lilunshiyong", use}, {"lilunshengyu", left}, {"shijishengyu", left}});
    }
    return materials;
}

void Record(Tdm& dm, const QString& table, Rows rows, int id) {
    for (Row& row : rows) row.Set("pdz_id", id);
    dm.db.InsertAll(table, rows);
}

void MarkCounted(Tdm& dm, const QString& table, int last_row, int id) {
    dm.db.ExecSql("update " + table + " set ispandian = ? where coalesce(ispandian, 0) = 0 and id <= ?",
                  {id, last_row});
}

}  // namespace

Rows ListMaterialStock(Tdm& dm, const CategoryFilter& category, const QString& search) {
    const Where where = MaterialsMatching(category, search);
    Rows stock = dm.db.OpenQuery(
        QString(
            "select k.id, k.ycl_id, shuliang, zxhsl, mingcheng, zbianhao, pinyin, danwei, jinjia, xiaxian "
            "from yclkc k left join ycl on ycl.id = k.ycl_id left join %1 v on v.ycl_id = k.ycl_id")
                .arg(kTheoreticalUse) +
            where.Sql() + " order by k.id",
        where.Parameters());
    for (Row& row : stock)
        row.Set("shuliang", RoundQuantity(row.Number("shuliang") - RoundQuantity(row.Number("zxhsl"))));
    return stock;
}

void RequireNoOpenTable(Tdm& dm) {
    if (dm.db.Exists("select 1 from zy where zhuangtai = ?", {table_state::kOpen}))
        throw Refusal("请在营业完毕后，在进行盘点。当前有正在消费的台位，不能进行盘点");
}

StocktakingSheet PrepareStocktaking(Tdm& dm) {
    const Transaction one_moment(dm.db, Transaction::Reading);
    return {SoldDishes(dm), MaterialsToCount(dm), LastId(dm, "xsc"), LastId(dm, "xsc_dbmx"),
            LastId(dm, "ycl_pdz")};
}

int SaveStocktaking(Tdm& dm, const StocktakingSheet& sheet, const QString& remark) {
    Transaction transaction(dm.db);
    if (LastId(dm, "ycl_pdz") != sheet.last_stocktaking)
        throw Refusal("其他终端刚刚完成了盘点，请重新打开盘点窗口");
    const int id = dm.db.Insert("ycl_pdz", {{"riqi", dm.Now()}, {"czy", dm.LoginUser.name}, {"bz", remark}});
    Record(dm, "ycl_pdc_sp", sheet.dishes, id);
    Record(dm, "ycl_pdc_kc", sheet.materials, id);
    for (const Row& material : sheet.materials) {
        AddToMaterialStock(dm, material.Int("ycl_id"),
                           RoundQuantity(material.Number("shijishengyu") - material.Number("shuliang")));
    }
    MarkCounted(dm, "xsc", sheet.last_line, id);
    MarkCounted(dm, "xsc_dbmx", sheet.last_part, id);
    transaction.Commit();
    return id;
}

Rows ListStocktakings(Tdm& dm, const DayRange& days) {
    const Where where = Where().During("riqi", days);
    return dm.db.OpenQuery("select * from ycl_pdz" + where.Sql() + " order by id", where.Parameters());
}

StocktakingSheet LoadStocktaking(Tdm& dm, int id) {
    return {dm.db.OpenQuery("select * from ycl_pdc_sp where pdz_id = ? order by id", {id}),
            dm.db.OpenQuery("select * from ycl_pdc_kc where pdz_id = ? order by id", {id})};
}

}  // namespace mensaro
