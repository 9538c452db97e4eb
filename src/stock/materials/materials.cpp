#include "stock/materials/materials.h"

#include "stock/quantities.h"

namespace mensaro {

Where MaterialsMatching(const CategoryFilter& category, const QString& search) {
    return category.On("yclfl_id").Contains({"zbianhao", "mingcheng", "pinyin", "danwei"}, search);
}

Rows ListMaterials(Tdm& dm, const CategoryFilter& category, const QString& search) {
    const Where where = MaterialsMatching(category, search);
    return dm.db.OpenQuery(
        "select ycl.*, coalesce(shuliang, 0) as shuliang from ycl left join yclkc on ycl_id = ycl.id" +
            where.Sql() + " order by ycl.id",
        where.Parameters());
}

QStringList MaterialUnits(Tdm& dm) {
    return Texts(
        dm.db.OpenQuery("select danwei from ycl where danwei <> '' group by danwei order by min(id)"),
        "danwei");
}

int SaveMaterial(Tdm& dm, int id, const Row& fields) {
    if (fields.Text("zbianhao").trimmed().isEmpty()) throw Refusal("请填写编号");
    if (fields.Text("mingcheng").trimmed().isEmpty()) throw Refusal("请填写商品名称");
    Transaction transaction(dm.db);
    CheckTakesItems(dm, MaterialCategories(), fields.Int("yclfl_id"));
    id = dm.db.Save("ycl", id, fields);
    transaction.Commit();
    return id;
}

void DeleteMaterial(Tdm& dm, int id) {
    dm.db.Delete("ycl", id);
}

// The first document or stocktaking that touches a material makes its row.
void AddToMaterialStock(Tdm& dm, int ycl_id, double quantity) {
    const int changed =
        dm.db.ExecSql("update yclkc set " + AddingTo("shuliang") + " where ycl_id = ?", {quantity, ycl_id});
    if (changed == 0) dm.db.Insert("yclkc", {{"ycl_id", ycl_id}, {"shuliang", quantity}});
}

}  // namespace mensaro
