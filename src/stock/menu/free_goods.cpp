/*
 * Maintains the list of free items in mfzs and the setting that switches them on. An item is added
 * only with a quantity above 0, an existing dish not yet listed, and a type.
 */
#include "stock/menu/free_goods.h"

#include "core/setting_rows.h"

namespace mensaro {

Rows ListFreeItems(Tdm& dm) {
    return dm.db.OpenQuery("select * from mfzs order by id");
}

void AddFreeItem(Tdm& dm, const FreeItem& item) {
    if (item.shuliang <= 0) throw Refusal("请填写正确的数量");
    Transaction transaction(dm.db);
    // Proves that the dish exists and supplies the name that is stored along with its id.
    const std::optional<Row> dish = dm.db.Find("sp", item.sp_id);
    if (!dish) throw Refusal("请选择商品信息");
    if (dm.db.Exists("select 1 from mfzs where sp_id = ?", {item.sp_id})) throw Refusal("不能添加重复的商品");
    if (item.leixing.isEmpty()) throw Refusal("请选择赠送类型");
    dm.db.Insert("mfzs", {{"sp_id", item.sp_id},
                          {"sp_mc", dish->Text("mingcheng")},
                          {"shuliang", item.shuliang},
                          {"leixing", item.leixing}});
    transaction.Commit();
}

void DeleteFreeItem(Tdm& dm, int id) {
    dm.db.Delete("mfzs", id);
}

void SwitchFreeGoods(Tdm& dm, bool on) {
    // Stored first, so that if writing fails, the setting in memory keeps its old value and still
    // agrees with the database.
    WriteSettings(dm.db, {{"是否增加免费商品", YesOrNo(on)}});
    dm.Settings1.ZengJiaMianFeiShangPin = on;
}

}  // namespace mensaro
