#include "stock/materials/recipes.h"

namespace mensaro {
namespace {

double AboveZero(double number) {
    if (RoundForRecipe(number) <= 0) throw Refusal(kAboveZeroRefusal);
    return RoundForRecipe(number);
}

}  // namespace

Rows ListRecipe(Tdm& dm, int sp_id) {
    Rows lines = dm.db.OpenQuery(
        "select r.id, ycl_id, sl, zbianhao, mingcheng, pinyin, danwei, yclfl_mingcheng, jinjia "
        "from sp_ycl r left join ycl on ycl.id = ycl_id where sp_id = ? order by r.id",
        {sp_id});
    for (Row& line : lines) line.Set("xjjine", RoundForRecipe(line.Number("sl") * line.Number("jinjia")));
    return lines;
}

void AddRecipeLine(Tdm& dm, int sp_id, int ycl_id, double quantity) {
    Transaction transaction(dm.db);
    if (dm.db.Exists("select 1 from sp_ycl where sp_id = ? and ycl_id = ?", {sp_id, ycl_id}))
        throw Refusal("不能添加重复的商品");
    dm.db.Insert("sp_ycl", {{"sp_id", sp_id}, {"ycl_id", ycl_id}, {"sl", RoundForRecipe(quantity)}});
    transaction.Commit();
}

void DeleteRecipeLine(Tdm& dm, int id) {
    dm.db.Delete("sp_ycl", id);
}

void SetRecipeQuantity(Tdm& dm, int id, double quantity) {
    dm.db.Update("sp_ycl", id, {{"sl", AboveZero(quantity)}});
}

void SetEstimatedCost(Tdm& dm, int sp_id, double cost) {
    dm.db.Update("sp", sp_id, {{"avgprice", AboveZero(cost)}});
}

}  // namespace mensaro
